#pragma once

#include "countingsink.h"
#include "windowflow.h"

#include <QString>

class QLabel;
class QPushButton;

namespace vantori {
class DirListBox;
class DriveListBox;
class FileListBox;
class Form1;
} // namespace vantori

namespace bench {

// The program's windows started as main() starts them, with the main window
// on screen as after Proceed, its file list filled.
class MainWindow
{
public:
    explicit MainWindow(const QString &programFolder);

    vantori::Form1 *form1();
    vantori::FileListBox *file1();
    vantori::DirListBox *dir1();
    vantori::DriveListBox *drive1();
    QLabel *picture1();
    QPushButton *command2();

    CountingSink sink;
    vantori::WindowFlow flow;
    double proceedMs = 0; // Proceed pressed to the main window's first frame
};

// The row of Dir1 showing `label`; ends the benchmark if there is not one.
int rowOf(vantori::DirListBox *list, const QString &label);

} // namespace bench
