#pragma once

#include <QFrame>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantori {

class WindowFlow;

// The first window: logo, platform, release stage and how to reach the
// makers, with "Proceed" to the main window and "Exit". It has no title bar
// and stays out of the task bar; its own raised edge is its border.
class frmSplash : public QFrame
{
    Q_OBJECT

public:
    explicit frmSplash(WindowFlow *flow);

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    void buildFrame(QWidget *client);
    QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                      int height);

    WindowFlow *m_flow;

    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblPlatform = nullptr;
};

} // namespace vantori
