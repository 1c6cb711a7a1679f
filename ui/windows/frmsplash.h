#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

namespace vantori {

class FrameBox;

// The first window: logo, platform, release stage and how to reach the
// makers, with "Proceed" to the main window and "Exit". It has no title bar
// and stays out of the task bar; its own raised edge is its border. It
// knows no other window: both choices go out as signals.
class frmSplash : public QFrame
{
    Q_OBJECT

public:
    frmSplash();

public slots:
    void Command1_Click();
    void Command2_Click();

signals:
    void proceedRequested();
    void exitRequested();

private:
    void buildFrame(QWidget *client);
    QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                      int height);
    void keepInsideFrame(const QList<QLabel *> &lines) const;

    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    FrameBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblPlatform = nullptr;
};

} // namespace vantori
