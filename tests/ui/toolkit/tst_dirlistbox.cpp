/*
 * Drives a DirListBox through calls, mouse clicks and key presses, and compares its rows, path and
 * signals with folders made on disk for that test. The tests build entries under tempPath(), move
 * the box with setPath, setDrive, openRow or an input event, then read back rowsOf, subfolders and
 * the current row. Signal spies tell the outcomes apart: Change for a move, Reopened for the same
 * folder read again, OpenFailed for a refusal and Loaded once the sub-folders are in. A large
 * folder's sub-folders arrive later through the event loop, so those tests wait for Loaded before
 * they look. The Windows helpers make what plain file calls cannot: hidden attributes, junctions
 * and the name of a free drive letter.
 */
#include "dirlistbox.h"
#include "drives.h"

#include "currentfoldertest.h"
#include "fixture.h"
#include "safefile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winioctl.h>

#include <algorithm>
#endif

using namespace vantori;

namespace {

// What a folder list shows, row by row: label, level, sub-folder or not.
QStringList rowsOf(const DirListBox &box)
{
    // The row's full path comes as a fourth part, so two rows with the same label still differ.
    // Tests take this snapshot before and after a refused action to prove that no row was touched.
    QStringList rows;
    for (int row = 0; row < box.count(); ++row) {
        const QListWidgetItem *item = box.item(row);
        rows.append(
            QStringLiteral("%1|%2|%3|%4")
                .arg(item->text())
                .arg(item->data(DirListBox::LevelRole).toInt())
                .arg(item->data(DirListBox::SubfolderRole).toBool() ? QStringLiteral("sub") : QStringLiteral("chain"))
                .arg(item->data(DirListBox::PathRole).toString()));
    }
    return rows;
}

// The leftmost column in the row's rectangle whose colour differs from the
// list's background, i.e. where the row's drawing starts.
int firstDrawnColumn(const QImage &image, const QRect &rect, QRgb background)
{
    // Scans column by column, so the first hit is the leftmost one whatever its height. QRect's
    // right and bottom are inside the rectangle, hence the <=. A row that is all background gives
    // -1, which the caller must check before comparing columns.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

// A double click as the system delivers it: press, release, then the
// double-click press and its release.
void doubleClick(QWidget *viewport, const QPoint &at)
{
    // The plain click comes first because a real double click starts with one. Callers then expect
    // exactly one Change, OpenFailed or Reopened, so a list that opened a folder on the first
    // click would be caught.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Searches from the top and gives the first match, or -1 when there is none. Chain rows stand
// above the sub-folders, so an ancestor with the same name as a sub-folder would be found instead
// of it.
int rowOf(const DirListBox &box, const QString &label)
{
    for (int row = 0; row < box.count(); ++row) {
        if (box.item(row)->text() == label)
            return row;
    }
    return -1;
}

#ifdef Q_OS_WIN

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A folder only the hidden attribute hides, as Windows hides one.
bool markHidden(const QString &path)
{
    // The present attributes are read first and the hidden bit is added to them, so the others
    // stay set. A path that cannot be read gives INVALID_FILE_ATTRIBUTES, which has all bits set
    // and must not be written back.
    const std::wstring native = nativePath(path);
    const DWORD attributes = GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
           && SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN) != 0;
}

// The mount point reparse data, as winnt.h leaves it to the driver kit.
struct MountPointReparseData
{
    // Field order and sizes are fixed by the system. The first three fields are an 8-byte header
    // (4 + 2 + 2) that dataLength does not count.
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD substituteOffset;
    WORD substituteLength;
    WORD printOffset;
    WORD printLength;
    WCHAR paths[MAX_PATH * 2 + 8];
};

// Makes `link` a junction to the folder `target`, as mklink /J does: an
// empty folder given a mount point. False with the system's error code.
bool makeJunction(const QString &target, const QString &link, DWORD *error)
{
    const std::wstring linkPath = nativePath(link);
    const std::wstring print = nativePath(target);
    const std::wstring substitute = L"\\??\\" + print;
    // Zeroed as a whole: substituteOffset stays 0, reserved stays 0, and the nulls that end both
    // names are already in place when the characters are copied in.
    MountPointReparseData data = {};
    // Offsets and lengths in this structure are in bytes, not characters, and the lengths leave
    // out the ending null.
    const auto bytes = [](const std::wstring &text) { return WORD(text.size() * sizeof(WCHAR)); };
    data.tag = IO_REPARSE_TAG_MOUNT_POINT;
    data.substituteLength = bytes(substitute);
    data.printOffset = WORD(data.substituteLength + sizeof(WCHAR));
    data.printLength = bytes(print);
    // Each name ends in a null, the print name right after the substitute's.
    std::copy(substitute.begin(), substitute.end(), data.paths);
    // The offset here is in characters and must agree with printOffset in bytes. For the target
    // C:\t the substitute has 8 characters, so the print name starts at character 9, which is byte
    // 18.
    std::copy(print.begin(), print.end(), data.paths + substitute.size() + 1);
    // Counts the four offset and length fields, everything up to the print name, the print name
    // and its null. For C:\t that is 8 + 18 + 8 + 2 = 36, and the call below passes 44 with the
    // header.
    data.dataLength = WORD(4 * sizeof(WORD) + data.printOffset + data.printLength + sizeof(WCHAR));
    if (!CreateDirectoryW(linkPath.c_str(), nullptr)) {
        *error = GetLastError();
        return false;
    }
    // Backup semantics are needed to open a folder at all, and the reparse flag opens the link
    // folder itself instead of following a mount point.
    HANDLE handle = CreateFileW(linkPath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return false;
    }
    DWORD returned = 0;
    const BOOL made = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, &data, DWORD(8 + data.dataLength), nullptr, 0,
                                      &returned, nullptr);
    *error = made ? 0 : GetLastError();
    // Comes after GetLastError, whose value this call could change, and before the folder is
    // removed: the handle was opened without sharing, so the removal would fail while it is open.
    CloseHandle(handle);
    if (!made)
        RemoveDirectoryW(linkPath.c_str());
    return made != 0;
}

// A drive letter this system does not have.
QString missingDrive()
{
    // One bit per letter, with A at bit 0 and Z at bit 25. The search runs down from Z and stops
    // at D, so A to C are never offered. With every letter taken the result is empty, which
    // folderSetDrive checks for.
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if (!(drives & (1u << (letter - 'A'))))
            return QStringLiteral("%1:").arg(QLatin1Char(letter));
    }
    return {};
}

#endif

} // namespace

// The folder list: the chain down to the current folder and its
// sub-folders, hidden ones or not, how a folder is opened or read again,
// and what is refused.
class TestDirListBox : public CurrentFolderTest
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data is
    // not a test: it fills the table for the slot of the same name, which then runs once per row.
    void startAtCurrentFolder();
    void folderChainAndSubfolders();
    void folderLevelsAreIndented();
    void folderSetPathChange();
    void folderRefused_data();
    void folderRefused();
    void folderOpens_data();
    void folderOpens();
    void folderHighlightOnly();
    void folderOpenVanished();
    void folderSetDrive();
    void folderLargeListedInTheBackground();
    void folderNewerPathVoidsOlderRead();
#ifndef Q_OS_WIN
    // The condition here must match the one round the definition. The generated meta-object code
    // calls each declared slot, so a declaration without its definition would not link.
    void folderHidden_data();
    void folderHidden();
#endif
#ifdef Q_OS_WIN
    void folderJunctionOpens();
#endif
    void folderHiddenToggle();
    void folderReopened_data();
    void folderReopened();
};

// No path is set, so the box must have taken the temporary folder by itself when it was made.
// folderSetPathChange builds on this: its first setPath to that folder is no move.
void TestDirListBox::startAtCurrentFolder()
{
    makeEntries(tempPath(), {QStringLiteral("sub/"), QStringLiteral("here.bmp")});
    DirListBox folders;
    QCOMPARE(folders.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(folders.subfolders(), QStringList{QStringLiteral("sub")});
}

void TestDirListBox::folderChainAndSubfolders()
{
#ifdef Q_OS_WIN
    // A shortcut is a file, whatever it points at, as in Windows' own
    // folder lists; a folder only the attribute hides is left out.
    const QString link = QStringLiteral("folderlink.lnk->A/");
    const QStringList linked;
#else
    // Elsewhere a symbolic link to a folder counts as a sub-folder, so it is expected as a row
    // under its own name.
    const QString link = QStringLiteral("folderlink->A/");
    const QStringList linked{QStringLiteral("folderlink")};
#endif
    makeEntries(tempPath(), {QStringLiteral("b/"), QStringLiteral("A/"), QStringLiteral("c/"),
                             QStringLiteral("A/deep/"), QStringLiteral(".hidden/"), QStringLiteral("file.txt"), link});
#ifdef Q_OS_WIN
    QVERIFY(markHidden(tempPath(QStringLiteral(".hidden"))));
#endif
    DirListBox box;
    QVERIFY(box.setPath(tempPath()));

    // The rows name their folders as the system writes them ("C:\\").
    const QString root = RootOfDrive(DriveOf(tempPath()));
    // Label and path are the same text for the root, hence %1 twice. Each later chain row takes
    // its level from the number of rows so far: with a root of / and the folder /tmp/t, the levels
    // are 0 for /, 1 for tmp and 2 for t.
    QStringList expected{QStringLiteral("%1|0|chain|%1").arg(QDir::toNativeSeparators(root))};
    QString walked = root;
    const QStringList parts = tempPath().mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // A root that already ends in a slash must not get a second one, or the expected path
        // would read //tmp.
        walked = walked.endsWith(QLatin1Char('/')) ? walked + part : walked + QLatin1Char('/') + part;
        expected.append(
            QStringLiteral("%1|%2|chain|%3").arg(part).arg(expected.size()).arg(QDir::toNativeSeparators(walked)));
    }
    // The chain's length is also the level of the sub-folders, one deeper than the current folder,
    // and the row of the first of them. The current folder is therefore at level - 1.
    const int level = int(expected.size());
    const QStringList subfolders = QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")} + linked;
    for (const QString &sub : subfolders)
        expected.append(
            QStringLiteral("%1|%2|sub|%3").arg(sub).arg(level).arg(QDir::toNativeSeparators(tempPath(sub))));

    QCOMPARE(rowsOf(box), expected);
    QCOMPARE(box.subfolders(), subfolders);
    QCOMPARE(box.currentRow(), level - 1);
    QVERIFY(box.currentItem()->isSelected());

    // Open folders down the chain, closed ones below it.
    const auto picture = [&box](int row) { return box.item(row)->icon().pixmap(16, 16).toImage(); };
    for (int row = 1; row < box.count(); ++row) {
        // Neighbouring rows must share a picture except where the chain ends. With a level of 3,
        // rows 1 and 2 match their predecessors, row 3 must differ from row 2, and the later rows
        // match again.
        const bool sameKind = (row < level) == (row - 1 < level);
        QCOMPARE(picture(row) == picture(row - 1), sameKind);
    }
}

void TestDirListBox::folderLevelsAreIndented()
{
    makeEntries(tempPath(), {QStringLiteral("one/"), QStringLiteral("one/two/"), QStringLiteral("one/two/x/"),
                             QStringLiteral("one/two/y/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath(QStringLiteral("one/two"))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A selected row's highlight would differ from the background at the row's left edge and hide
    // where its text and icon begin.
    box.clearSelection();

    const QImage image = box.viewport()->grab().toImage();
    // Sampled near the bottom right corner, which the rows must leave empty. The box is made 600
    // high so that the short list does not reach it.
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    QList<int> starts;
    for (int row = 0; row < box.count(); ++row) {
        starts.append(firstDrawnColumn(image, box.visualItemRect(box.item(row)), background));
        QVERIFY2(starts.last() >= 0, qPrintable(box.item(row)->text()));
    }
    // The last two rows are the sub-folders x and y; what stands above them is the chain. Row 0
    // has nothing to be compared with, so the loop starts at 1.
    const int chain = box.count() - 2;
    for (int row = 1; row < chain; ++row)
        QVERIFY2(starts[row] > starts[row - 1], qPrintable(box.item(row)->text()));
    // Both sub-folders start one step right of the current folder.
    QCOMPARE(starts[chain], starts[chain + 1]);
    QVERIFY(starts[chain] > starts[chain - 1]);
}

// Change tells of a new current folder, not of each setPath call. One count is carried through the
// whole test, and only the first step into A may raise it.
void TestDirListBox::folderSetPathChange()
{
    makeEntries(tempPath(), {QStringLiteral("A/"), QStringLiteral("A/inner/")});
    DirListBox box;
    QSignalSpy change(&box, &DirListBox::Change);

    QVERIFY(box.setPath(tempPath()));
    QCOMPARE(change.count(), 0);

    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("A"))));
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inner")});

    // Both spellings, with a slash at the end and by way of inner/.., lead to A again. The path
    // must be stored in its cleaned form, or these calls would count as moves.
    QVERIFY(box.setPath(tempPath(QStringLiteral("A")) + QStringLiteral("/")));
    QVERIFY(box.setPath(tempPath(QStringLiteral("A/inner/.."))));
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("A"))));

    // The same folder read again shows what changed in it.
    makeEntries(tempPath(QStringLiteral("A")), {QStringLiteral("new/")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("inner"), QStringLiteral("new")}));
    QCOMPARE(change.count(), 1);
}

void TestDirListBox::folderRefused_data()
{
    // The target is relative to the temporary folder, and the reason is a piece of text the error
    // message must contain. "gone" still exists when the list is first read; folderRefused removes
    // it afterwards.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nowhere"
                             << "it does not exist";
    QTest::newRow("a file") << "file.txt"
                            << "it is not a folder";
    // Here the reason is that the path does not exist, not that a part of it is a file.
    QTest::newRow("below a file") << "file.txt/sub"
                                  << "it does not exist";
    QTest::newRow("vanished") << "gone"
                              << "it does not exist";
#ifdef Q_OS_WIN
    QTest::newRow("a shortcut to a folder") << "shortcut.lnk"
                                            << "it is not a folder";
#endif
}

void TestDirListBox::folderRefused()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    makeEntries(tempPath(), {QStringLiteral("keep/"), QStringLiteral("gone/"), QStringLiteral("file.txt")});
#ifdef Q_OS_WIN
    makeEntries(tempPath(), {QStringLiteral("shortcut.lnk->keep/")});
#endif
    DirListBox box;
    QVERIFY(box.setPath(tempPath()));
    // Moves the current row away from the open folder. A list that read itself again in spite of
    // the refusal would put it back, and the check below would see that.
    box.setCurrentRow(box.count() - 1);
    // Removed after the list was read, so its row is still there and belongs to the snapshot taken
    // next.
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("gone")));
    const QStringList before = rowsOf(box);
    QSignalSpy change(&box, &DirListBox::Change);

    QString error;
    QVERIFY(!box.setPath(tempPath(target), &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(tempPath(target))), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(rowsOf(box), before);
    QCOMPARE(box.currentRow(), box.count() - 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(change.count(), 0);
    // The error text is optional: without a place to put it, the refusal must work just the same.
    QVERIFY(!box.setPath(tempPath(target)));
}

void TestDirListBox::folderOpens_data()
{
    // The labels "parent" and "latin1" are no folder names: folderOpens replaces them once the
    // temporary folder is known. The expected path is relative to that folder, so an empty one
    // means the folder itself.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *row;
        const char *label;
        const char *how;
        const char *expected;
    } rows[] = {
        {"double click on a sub-folder", "deep", "dclick", "A/deep"},
        {"Enter on a sub-folder", "deep", "enter", "A/deep"},
        {"Return on a sub-folder", "deep", "return", "A/deep"},
        {"double click on an ancestor", "parent", "dclick", ""},
        {"Return on an ancestor", "parent", "return", ""},
#ifdef Q_OS_UNIX
        // "caf\xe9", Latin-1 from an old disk: no UTF-8. Names are bytes on
        // Unix only.
        {"double click on a sub-folder whose name is not UTF-8", "latin1", "dclick", "latin1"},
#endif
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << QString::fromLatin1(row.label) << QString::fromLatin1(row.how)
                               << QString::fromLatin1(row.expected);
}

void TestDirListBox::folderOpens()
{
    QFETCH(QString, label);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    makeEntries(tempPath(), {QStringLiteral("A/deep/"), QStringLiteral("A/other/")});
    // The box stands in A, so the temporary folder is the chain row just above, labelled with the
    // last part of its path.
    QString name = label == QLatin1String("parent") ? QFileInfo(tempPath()).fileName() : label;
#ifdef Q_OS_UNIX
    if (label == QLatin1String("latin1")) {
        const QByteArray raw = "caf\xe9";
        // Made with the system call so that the raw byte e9 reaches the disk unchanged.
        // DecodeFileName then gives the text under which the list should show the name, and the
        // path checked at the end must lead back to the same folder.
        QVERIFY(::mkdir((QFile::encodeName(tempPath(QStringLiteral("A"))) + '/' + raw).constData(), 0755) == 0);
        name = DecodeFileName(raw);
        expected = QStringLiteral("A/") + name;
    }
#endif
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);

    const int row = rowOf(box, name);
    QVERIFY(row >= 0);
    if (how == QLatin1String("dclick")) {
        doubleClick(box.viewport(), box.visualItemRect(box.item(row)).center());
    } else {
        // Moving the current row by a call only highlights it. The count must still be 0 here, or
        // the Change checked below could not be put down to the key.
        box.setCurrentRow(row);
        QCOMPARE(change.count(), 0);
        QTest::keyClick(&box, how == QLatin1String("enter") ? Qt::Key_Enter : Qt::Key_Return);
    }
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(expected)));
    QCOMPARE(box.currentItem()->text(), QFileInfo(tempPath(expected)).fileName());
    // Once opened, the folder is the end of the chain and no longer a sub-folder row.
    QVERIFY(!box.currentItem()->data(DirListBox::SubfolderRole).toBool());
}

void TestDirListBox::folderHighlightOnly()
{
    makeEntries(tempPath(), {QStringLiteral("a/"), QStringLiteral("b/"), QStringLiteral("c/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath()));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    const QStringList before = rowsOf(box);

    // With a, b and c in rows row - 1, row and row + 1, the click lands on b, Down goes to c and
    // two Ups go to a. None of these steps may open a folder.
    const int row = rowOf(box, QStringLiteral("b"));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(row)).center());
    QCOMPARE(box.currentRow(), row);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.currentRow(), row + 1);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.currentRow(), row - 1);

    QCOMPARE(change.count(), 0);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(rowsOf(box), before);
}

void TestDirListBox::folderOpenVanished()
{
    makeEntries(tempPath(), {QStringLiteral("stays/"), QStringLiteral("gone/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath()));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    QSignalSpy failed(&box, &DirListBox::OpenFailed);
    // The list has already read the folder, so its row stays and can still be opened by the user.
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("gone")));
    const QStringList before = rowsOf(box);

    const int row = rowOf(box, QStringLiteral("gone"));
    doubleClick(box.viewport(), box.visualItemRect(box.item(row)).center());
    QCOMPARE(failed.count(), 1);
    const QString message = failed.first().first().toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(tempPath(QStringLiteral("gone")))), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("does not exist")), qPrintable(message));
    // A failed opening leaves even the stale row in place. That is why the same row number can be
    // used again below, where Return must report the failure a second time.
    QCOMPARE(rowsOf(box), before);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(change.count(), 0);

    box.setCurrentRow(row);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(rowsOf(box), before);
}

void TestDirListBox::folderSetDrive()
{
    makeEntries(tempPath(),
                {QStringLiteral("elsewhere/"), QStringLiteral("elsewhere/inner/"), QStringLiteral("here/")});
    // Set before the box is made and different from the folder it is sent to, so that the return
    // to "here" can come only from the process's current folder.
    QVERIFY(QDir::setCurrent(tempPath(QStringLiteral("here"))));
    DirListBox box;
    QVERIFY(box.setPath(tempPath(QStringLiteral("elsewhere/inner"))));

    // The drive holding the current folder goes back to it.
    QVERIFY(box.setDrive(DriveOf(tempPath())));
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("here"))));

#ifdef Q_OS_WIN
    // A drive is a letter: any other opens at its root, whatever folder of
    // it is given, and one the system lacks is refused.
    QString other;
    // Keeps the last drive that is not the temporary folder's own. The list is then given a path
    // below that drive's root and must open the root itself.
    for (const QFileInfo &drive : QDir::drives()) {
        if (DriveOf(drive.filePath()) != DriveOf(tempPath()))
            other = drive.filePath();
    }
    if (other.isEmpty())
        QSKIP("this system has one drive only");
    QVERIFY(box.setDrive(other + QStringLiteral("Windows")));
    const QString opened = QDir::toNativeSeparators(RootOfDrive(other));
    const QString missing = missingDrive();
    QVERIFY2(!missing.isEmpty(), "every drive letter is taken");
#else
    // Any other drive opens at its root.
    QVERIFY(box.setDrive(tempPath(QStringLiteral("elsewhere"))));
    // A plain folder serves as the drive here, and its own path is what the list must show.
    const QString opened = QDir::toNativeSeparators(tempPath(QStringLiteral("elsewhere")));
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inner")});
    const QString missing = tempPath(QStringLiteral("missing"));
#endif
    QCOMPARE(box.path(), opened);

    QString error;
    // A refused drive must be named in the error and leave the list where the last successful call
    // put it.
    QVERIFY(!box.setDrive(missing, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(missing)), qPrintable(error));
    QCOMPARE(box.path(), opened);
}

void TestDirListBox::folderLargeListedInTheBackground()
{
    // More entries than the list reads at once, and more sub-folders than
    // it shows in one turn of the event loop.
    constexpr int kFolders = 5000;
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("big")));
    QStringList expected;
    for (int i = 0; i < kFolders; ++i) {
        // Gives Sub0000, sub0001, Sub0002 and so on to sub4999. Only an order that ignores case
        // matches the order of creation; sorting by character code would put every "Sub" before
        // every "sub".
        const QString name = QStringLiteral("%1%2")
                                 .arg(i % 2 ? QStringLiteral("sub") : QStringLiteral("Sub"))
                                 .arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QDir(tempPath(QStringLiteral("big"))).mkdir(name));
        expected.append(name);
    }
#ifdef Q_OS_WIN
    // A shortcut is no folder here (see folderChainAndSubfolders).
    makeEntries(tempPath(QStringLiteral("big")), {QStringLiteral("file.bmp"), QStringLiteral("link.lnk->sub0001/")});
    const QString first = expected.first();
#else
    // The hidden folder and the file must not turn up. The link does, and sorts before every "sub"
    // name, so it goes to the front of the expected list.
    makeEntries(tempPath(QStringLiteral("big")),
                {QStringLiteral(".hidden/"), QStringLiteral("file.bmp"), QStringLiteral("link->sub0001/")});
    expected.prepend(QStringLiteral("link"));
    const QString first = QStringLiteral("link");
#endif
    DirListBox box;
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    QSignalSpy loaded(&box, &DirListBox::Loaded);

    QVERIFY(box.setPath(tempPath(QStringLiteral("big"))));
    // The move is made and told at once; the sub-folders follow.
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("big"))));
    // Checked before the event loop runs again: the chain is in place, but no sub-folder may be
    // shown yet.
    QVERIFY(box.isLoading());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(box.subfolders(), QStringList());
    // With no sub-folders in, this is the chain's length, and so also the row and the level of the
    // first sub-folder to come.
    const int chain = box.count();
    QCOMPARE(box.currentRow(), chain - 1);
    QCOMPARE(box.currentItem()->text(), QStringLiteral("big"));

    QVERIFY(loaded.wait());
    QVERIFY(!box.isLoading());
    QCOMPARE(box.subfolders(), expected);
    QCOMPARE(box.count(), chain + expected.size());
    const QListWidgetItem *last = box.item(box.count() - 1);
    QCOMPARE(last->data(DirListBox::LevelRole).toInt(), chain);
    QCOMPARE(last->data(DirListBox::PathRole).toString(),
             QDir::toNativeSeparators(tempPath(QStringLiteral("big/sub4999"))));
    // Rows added below the chain must not move the current row, and their arrival is no second
    // Change.
    QCOMPARE(box.currentRow(), chain - 1);
    QCOMPARE(change.count(), 1);
    QCOMPARE(loaded.count(), 1);

    // Opened from the list, a sub-folder is the new current folder.
    box.openRow(chain);
    // Where the first row is the link, the new path is big/link and not the folder it points to.
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("big/") + first)));
    QCOMPARE(change.count(), 2);
}

void TestDirListBox::folderNewerPathVoidsOlderRead()
{
    // Two folders too large to be read at once, each with its own sub-folders.
    for (const char *name : {"first", "second"}) {
        const QString folder = tempPath(QLatin1String(name));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/only-in-") + QLatin1String(name)));
        for (int i = 0; i < 2100; ++i)
            fixture::writeFile(folder + QStringLiteral("/f%1").arg(i), {});
    }
    DirListBox box;
    QSignalSpy loaded(&box, &DirListBox::Loaded);
    // Notes what the list shows at the moment of each Loaded, so a late signal from a read that no
    // longer counts would leave an entry of its own.
    QStringList shownWhenLoaded;
    connect(&box, &DirListBox::Loaded, this, [&] { shownWhenLoaded.append(box.subfolders().join(QLatin1Char(','))); });

    // The first read is still on its way when the list moves on.
    QVERIFY(box.setPath(tempPath(QStringLiteral("first"))));
    QVERIFY(box.isLoading());
    // Called without returning to the event loop, so the result for "first" cannot have been
    // delivered yet. Just one Loaded may follow, with the content of "second".
    QVERIFY(box.setPath(tempPath(QStringLiteral("second"))));
    QVERIFY(loaded.wait());
    QCOMPARE(shownWhenLoaded, QStringList{QStringLiteral("only-in-second")});
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("second"))));

    // A small folder is listed at once, and nothing older lands on it.
    makeEntries(tempPath(), {QStringLiteral("small/"), QStringLiteral("small/inside/")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("first"))));
    QVERIFY(box.setPath(tempPath(QStringLiteral("small"))));
    // The small folder's Loaded was sent during setPath itself. It is therefore already noted, and
    // the wait below is for the large folder's signal.
    QVERIFY(!box.isLoading());
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inside")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("second"))));
    QVERIFY(loaded.wait());
    QCOMPARE(shownWhenLoaded.last(), QStringLiteral("only-in-second"));
    // Five moves but three entries: both reads of "first" were overtaken and must leave no trace.
    QCOMPARE(shownWhenLoaded, (QStringList{QStringLiteral("only-in-second"), QStringLiteral("inside"),
                                           QStringLiteral("only-in-second")}));
}

#ifndef Q_OS_WIN
// The home folder's hidden folders by name: dot folders are hidden on Unix
// only.
void TestDirListBox::folderHidden_data()
{
    // The folder is both the one opened and the start of the expected list's meaning: folderHidden
    // gives the box names that count in "home" alone.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QStringList>("expected");
    // The home folder names .wine and .steam, and .deep, which lies deeper.
    QTest::newRow("the home folder's named hidden folders only")
        << "home" << false << QStringList{QStringLiteral(".steam"), QStringLiteral(".wine"), QStringLiteral("Games")};
    // .cache is not among the names given to the box, so it is the one row that showing hidden
    // folders adds here.
    QTest::newRow("every hidden folder when shown") << "home" << true
                                                    << QStringList{QStringLiteral(".cache"), QStringLiteral(".steam"),
                                                                   QStringLiteral(".wine"), QStringLiteral("Games")};
    // .deep is among the names but lies in home/.cache and not in home, so it stays out. The
    // folder opened is hidden itself, which does not keep it from being opened by its path.
    QTest::newRow("names count in their own folder only")
        << "home/.cache" << false << QStringList{QStringLiteral("inside")};
    QTest::newRow("shown below too") << "home/.cache" << true
                                     << QStringList{QStringLiteral(".deep"), QStringLiteral("inside")};
    // Same rule on the background path: the .wine in this folder is not the one in home, so it
    // must be left out here too.
    QTest::newRow("a folder with many entries, read in the background")
        << "home/.cache/inside" << false << QStringList{QStringLiteral("sub")};
    QTest::newRow("the same, shown") << "home/.cache/inside" << true
                                     << QStringList{QStringLiteral(".wine"), QStringLiteral("sub")};
}

void TestDirListBox::folderHidden()
{
    QFETCH(QString, folder);
    QFETCH(bool, showHidden);
    QFETCH(QStringList, expected);
    makeEntries(tempPath(QString()),
                {QStringLiteral("home/.wine/"), QStringLiteral("home/.steam/"), QStringLiteral("home/.cache/.deep/"),
                 QStringLiteral("home/.cache/inside/sub/"), QStringLiteral("home/.cache/inside/.wine/"),
                 QStringLiteral("home/Games/"), QStringLiteral("home/.profile")});
    // More entries than a folder list reads on the window's thread.
    for (int i = 0; i < 2100; ++i)
        fixture::writeFile(tempPath(QStringLiteral("home/.cache/inside/f%1").arg(i)), {});
    DirListBox box;
    // Names and switch are set before the spy exists and before the folder is opened, so the one
    // Loaded counted below belongs to setPath.
    box.setHiddenShownIn(tempPath(QStringLiteral("home")),
                         {QStringLiteral(".wine"), QStringLiteral(".steam"), QStringLiteral(".deep")});
    box.setShowHidden(showHidden);
    QSignalSpy loaded(&box, &DirListBox::Loaded);
    QVERIFY(box.setPath(tempPath(folder)));
    // Small folders send Loaded inside setPath, the large one later. Comparing the count until it
    // fits covers both, where waiting for a new signal would miss the first kind.
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(box.subfolders(), expected);
    // The chain shows the current folder's own path, hidden folders and all.
    const QStringList parts = folder.split(QLatin1Char('/'));
    // The current row is the last part of the path, and the others stand above it. For
    // home/.cache/inside with the current row c, the rows c - 2, c - 1 and c must read home,
    // .cache and inside.
    const int chain = box.currentRow();
    for (int i = 0; i < parts.size(); ++i)
        QCOMPARE(box.item(chain - int(parts.size()) + 1 + i)->text(), parts.at(i));
}

#endif

void TestDirListBox::folderHiddenToggle()
{
    makeEntries(tempPath(), {QStringLiteral(".hidden/"), QStringLiteral("shown/")});
#ifdef Q_OS_WIN
    // Windows hides a folder by its attribute, not by a leading dot.
    QVERIFY(markHidden(tempPath(QStringLiteral(".hidden"))));
#endif
    QWidget window;
    // Both widgets belong to the window on the stack, which deletes them at the end of the test.
    auto *box = new DirListBox(&window);
    auto *beside = new QLineEdit(QStringLiteral("text"), &window);
    box->setGeometry(0, 0, 300, 300);
    beside->setGeometry(0, 310, 300, 30);
    window.show();
    // Active, not merely exposed: keyboard focus and shortcuts work only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy change(box, &DirListBox::Change);

    // Off at first, in the list's context menu with its shortcut.
    auto *action = box->findChild<QAction *>(QStringLiteral("showHiddenFoldersAction"));
    QVERIFY(action);
    // With ActionsContextMenu the menu is built from the widget's own actions, so the action must
    // be among them and not just a child object.
    QVERIFY(box->actions().contains(action));
    QCOMPARE(box->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(action->text(), QStringLiteral("Show Hidden Folders"));
    QVERIFY(action->isCheckable());
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(!box->showsHidden());
    QCOMPARE(box->subfolders(), QStringList{QStringLiteral("shown")});

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(box->showsHidden());
    QVERIFY(action->isChecked());
    // The switch reads the current folder again by itself; no setPath is needed.
    QCOMPARE(box->subfolders(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("shown")}));
    action->trigger();
    QVERIFY(!box->showsHidden());
    QCOMPARE(box->subfolders(), QStringList{QStringLiteral("shown")});

    // The text field beside keeps its own Ctrl+H.
    beside->setFocus();
    QTRY_VERIFY(beside->hasFocus());
    beside->end(false);
    QTest::keyClick(beside, Qt::Key_H, Qt::ControlModifier);
    // The shortcut must be tied to the list's focus. One that held for the whole window would have
    // turned hidden folders on here.
    QVERIFY(!box->showsHidden());

    // Set by a call, the menu's check mark follows.
    box->setShowHidden(true);
    QVERIFY(action->isChecked());
    QCOMPARE(box->subfolders(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("shown")}));
    // However often the switch was turned, the folder stayed the same, so no move may have been
    // told.
    QCOMPARE(change.count(), 0);
}

#ifdef Q_OS_WIN
void TestDirListBox::folderJunctionOpens()
{
    makeEntries(tempPath(), {QStringLiteral("target/inner/")});
    DWORD error = 0;
    if (!makeJunction(tempPath(QStringLiteral("target")), tempPath(QStringLiteral("junction")), &error)) {
        // Wine 8 keeps no reparse points: it answers ERROR_NOT_SUPPORTED.
        if (error == ERROR_NOT_SUPPORTED)
            QSKIP("the file system keeps no junctions (FSCTL_SET_REPARSE_POINT is not supported; Wine 8 lacks it)");
        // Any other error is a real failure and must not pass as a skipped test.
        QFAIL(qPrintable(QStringLiteral("no junction made: error %1").arg(error)));
    }
    // A junction is a folder to the player, listed and opened as one, by
    // its own path.
    DirListBox box;
    QVERIFY(box.setPath(tempPath()));
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("junction"), QStringLiteral("target")}));
    box.openRow(rowOf(box, QStringLiteral("junction")));
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("junction"))));
    // The path is the junction's own, while the content is the target's: inner exists only there.
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inner")});
}
#endif

void TestDirListBox::folderReopened_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click on the open folder") << "dclick";
    QTest::newRow("Return on the open folder") << "return";
    QTest::newRow("F5") << "f5";
}

void TestDirListBox::folderReopened()
{
    QFETCH(QString, how);
    makeEntries(tempPath(), {QStringLiteral("A/old/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    QSignalSpy reopened(&box, &DirListBox::Reopened);
    // Made after the list has read A, so it can appear only if the folder is read again.
    makeEntries(tempPath(QStringLiteral("A")), {QStringLiteral("new/")});

    // Right after setPath the current row is the open folder, the last of the chain. Return acts
    // on this row without any row being chosen first.
    const int open = box.currentRow();
    QCOMPARE(box.item(open)->text(), QStringLiteral("A"));
    if (how == QLatin1String("dclick"))
        doubleClick(box.viewport(), box.visualItemRect(box.item(open)).center());
    else
        QTest::keyClick(&box, how == QLatin1String("f5") ? Qt::Key_F5 : Qt::Key_Return);
    // Reading the open folder again is told by Reopened and not by Change, so that a listener can
    // tell a refresh from a move.
    QCOMPARE(reopened.count(), 1);
    QCOMPARE(change.count(), 0);
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
    QCOMPARE(box.currentRow(), open);

    // Gone meanwhile, it is said to fail as any folder that cannot be opened.
    QSignalSpy failed(&box, &DirListBox::OpenFailed);
    QVERIFY(QDir(tempPath(QStringLiteral("A"))).removeRecursively());
    // The failure must raise OpenFailed alone; the Reopened count stays at the 1 from the first
    // part.
    QTest::keyClick(&box, Qt::Key_F5);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(reopened.count(), 1);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDirListBox)
#include "tst_dirlistbox.moc"
