#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantori {

class DirListBox;
class DriveListBox;
class WindowFlow;

// The options window: browse to or type the game's base folder and save it.
// The text field holds only a candidate; it becomes the base folder in
// effect through the save sequence (write, then read back).
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(WindowFlow *flow);

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    void buildControls();
    void connectEvents();
    void setFocusOrder();
    void nameForScreenReaders();
    void backToMainWindow();
    void firstShown();
    void warn(const QString &message);

    WindowFlow *m_flow;

    QLabel *Picture1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    DirListBox *Dir1 = nullptr;
    DriveListBox *Drive1 = nullptr;
};

} // namespace vantori
