/*
 * Brings the program's real windows up to the point where a measurement can begin, then hands out
 * their widgets. The constructor starts the flow, waits for the splash window, clicks its button
 * and returns once the main window has shown and its file list has loaded. The lookups by object
 * name rely on that main window.
 */
#include "mainwindow.h"

#include "benchsupport.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "form1.h"
#include "frmsplash.h"

#include <QLabel>
#include <QPushButton>

namespace bench {

// sink is declared before flow, so it is there when flow takes its address and is destroyed after
// it.
MainWindow::MainWindow(const QString &programFolder)
    : flow(vantori::ProgramFolders{programFolder, QString()}, &sink)
{
    flow.start();
    bool splashShown = false;
    whenFirstShown("vantori::frmSplash", [&](qint64) { splashShown = true; });
    if (!waitFor([&] { return splashShown; }))
        fail(QStringLiteral("the splash window never showed"));
    bool mainShown = false;
    qint64 shownAt = 0;
    whenFirstShown("vantori::Form1", [&](qint64 at) {
        mainShown = true;
        shownAt = at;
    });
    const qint64 proceedAt = nowNs();
    flow.splashWindow()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    // mainShown is tested first, so file1() does not search the main window before it has shown.
    if (!waitFor([&] { return mainShown && !file1()->isLoading(); }))
        fail(QStringLiteral("the main window never showed"));
    proceedMs = msBetween(proceedAt, shownAt);
    settle(50);
}

vantori::Form1 *MainWindow::form1()
{
    return flow.mainWindow();
}

vantori::FileListBox *MainWindow::file1()
{
    return form1()->findChild<vantori::FileListBox *>(QStringLiteral("File1"));
}

vantori::DirListBox *MainWindow::dir1()
{
    return form1()->findChild<vantori::DirListBox *>(QStringLiteral("Dir1"));
}

vantori::DriveListBox *MainWindow::drive1()
{
    return form1()->findChild<vantori::DriveListBox *>(QStringLiteral("Drive1"));
}

QLabel *MainWindow::picture1()
{
    return form1()->findChild<QLabel *>(QStringLiteral("Picture1"));
}

QPushButton *MainWindow::command2()
{
    return form1()->findChild<QPushButton *>(QStringLiteral("Command2"));
}

int rowOf(vantori::DirListBox *list, const QString &label)
{
    // Two rows with the same label fail just as none does, since the caller needs one definite
    // row.
    const QList<QListWidgetItem *> found = list->findItems(label, Qt::MatchExactly);
    if (found.size() != 1)
        fail(QStringLiteral("Dir1 does not show ") + label);
    return list->row(found.first());
}

} // namespace bench
