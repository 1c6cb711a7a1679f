/*
 * Exercises the drive, folder and file list boxes, the twips layout helpers and the mount table
 * functions against folders made on disk for the purpose. Qt Test calls the private slots in the
 * order they are declared; a slot ending in _data fills a table of rows, and its partner runs once
 * for each row. Around every such run init makes a fresh temporary folder the process's current
 * folder and cleanup leaves and removes it, so no test sees another's files. The list boxes open
 * on the current folder, which is why many tests need no path at first. Signals are counted with
 * QSignalSpy, and results that come from background reads are awaited through the event loop, so a
 * spy has to exist before the step it watches.
 */
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "drives.h"
#include "filelistbox.h"
#include "folderreader.h"
#include "mountinfo.h"
#include "twipslayout.h"
#include "windowsetup.h"

#include "fixture.h"
#include "tempmount.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vantori;

// Lets a list of volumes be a column of test data, as realDrives_data uses it. The macro has to
// stand at global scope, outside any namespace, which is why the type is written with its
// namespace here.
Q_DECLARE_METATYPE(QList<vantori::MountedVolume>)

namespace {

// Makes the entries under `folder`: "name/" a folder, "name->target" a
// symbolic link, anything else an empty file.
void makeEntries(const QString &folder, const QStringList &entries)
{
    // Entries are made in the order given. A QVERIFY that fails in here marks the running test as
    // failed but returns from this helper alone, so the caller goes on.
    for (const QString &entry : entries) {
        // The arrow is looked for first because a link to a folder ends in a slash too:
        // "folderlink->A/" has to become a link, not a folder.
        const qsizetype arrow = entry.indexOf(QLatin1String("->"));
        if (arrow >= 0) {
            // For "folderlink->A/" the arrow is at 10, so the target is the text from 12 on, "A/",
            // less its slash: "A". For "link.bmp->real.bmp" nothing is chopped and the target is
            // "real.bmp".
            const QString target = entry.mid(arrow + 2).chopped(entry.endsWith(QLatin1Char('/')) ? 1 : 0);
            // The target is passed on as written, so a relative one counts from the folder the
            // link lies in. It need not exist, which is how the dangling link in fileFilter_data
            // is made.
            QVERIFY(QFile::link(target, folder + QLatin1Char('/') + entry.left(arrow)));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            // mkpath makes missing parents as well, so "A/deep/" alone gives both folders, and it
            // succeeds when the folder is there already.
            QVERIFY(QDir(folder).mkpath(entry));
        } else {
            fixture::writeFile(folder + QLatin1Char('/') + entry, {});
        }
    }
}

// What a folder list shows, row by row: label, level, sub-folder or not.
QStringList rowsOf(const DirListBox &box)
{
    // Each row becomes one string, such as "A|3|sub|/tmp/x/A", so a whole list can be compared in
    // one QCOMPARE and two snapshots show whether a refused move left the list as it was.
    QStringList rows;
    for (int row = 0; row < box.count(); ++row) {
        const QListWidgetItem *item = box.item(row);
        // "chain" marks the rows from the drive down to the open folder, "sub" the folders inside
        // the open one. The two kinds are told apart by SubfolderRole, not by their level.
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
    // Columns are the outer loop, so the first pixel that differs gives the leftmost column
    // whatever its height in the row. QRect's right and bottom are the last pixels inside it,
    // hence the <=. The rectangle has to lie within the image.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    // A row with nothing drawn gives -1, which folderLevelsAreIndented checks for before it
    // compares columns.
    return -1;
}

// A double click as the system delivers it: press, release, then the
// double-click press and its release.
void doubleClick(QWidget *viewport, const QPoint &at)
{
    // The events go to the viewport, since that is the widget of an item view that receives the
    // mouse. The point is therefore in viewport coordinates, as visualItemRect gives it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Gives the first row with that label, counted from the top, or -1. Chain rows come before
// sub-folder rows, so an ancestor of the same name would be found before a sub-folder.
int rowOf(const DirListBox &box, const QString &label)
{
    for (int row = 0; row < box.count(); ++row) {
        if (box.item(row)->text() == label)
            return row;
    }
    return -1;
}

// Reads the labels as shown. For an extra drive that is a text such as "Home (~)", not its path,
// so these can be compared with AvailableDrives only for plain drives.
QStringList labelsOf(const DriveListBox &box)
{
    QStringList labels;
    for (int row = 0; row < box.count(); ++row)
        labels.append(box.itemText(row));
    return labels;
}

} // namespace

// A new test needs its slot here under "private slots", and a data table needs the same name with
// _data added; Qt Test finds both by name through the meta-object, so a mismatch means the rows
// are not used.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placeInTwips_data();
    void placeInTwips();
    void clientSizeInTwips();
    void namedFont_data();
    void namedFont();

    void startAtCurrentFolder();

    void realDrives_data();
    void realDrives();
    void availableDrivesOnThisMachine();
    void driveOfAmong_data();
    void driveOfAmong();
    void driveChangeSignals();
    void mountInfo_data();
    void mountInfo();
    void driveCandidates_data();
    void driveCandidates();
    void drivesFollowTheMountTable();
    void driveExtraDrives();
    void driveFollowsFolder_data();
    void driveFollowsFolder();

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
    void folderHidden_data();
    void folderHidden();
    void folderHiddenToggle();
    void folderReaderGivesEachListItsHidden();
    void folderReopened_data();
    void folderReopened();

    void fileFilter_data();
    void fileFilter();
    void fileClick();
    void fileKeysFromNothingSelected_data();
    void fileKeysFromNothingSelected();
    void fileReadAgain();
    void fileSuperseded();
    void fileLoadFailed_data();
    void fileLoadFailed();
    void fileHugeFolderKeepsWindowLive();

private:
    // Path of an entry in the temporary folder, or of the folder itself when no name is given.
    QString tempPath(const QString &name = {}) const;

    // Owns the folder on disk: destroying the object deletes the folder with its contents. It is
    // filled by init and emptied by cleanup, so it is valid only while a test runs.
    std::unique_ptr<QTemporaryDir> m_temp;
    // The process's current folder before the test, to which cleanup returns.
    QString m_previousFolder;
};

void TestToolkit::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    // When a check in init fails, Qt Test does not run the test function, so no test starts
    // without its folder.
    QVERIFY(m_temp->isValid());
    // Taken before the move below, or cleanup would go back to the temporary folder it is about to
    // delete.
    m_previousFolder = QDir::currentPath();
    // The list boxes open on the current folder when they are built. Starting them in an empty
    // folder of their own keeps their first read small and free of foreign names.
    QVERIFY(QDir::setCurrent(m_temp->path()));
}

void TestToolkit::cleanup()
{
    // The process steps out before the folder is deleted, because some systems, Windows among
    // them, refuse to remove a folder that is some process's current one.
    QDir::setCurrent(m_previousFolder);
    m_temp.reset();
}

// Only the root goes through canonicalPath, which gives an empty string for a missing path. The
// name is appended afterwards, so paths such as "nowhere", which are meant not to exist, still
// come out whole.
QString TestToolkit::tempPath(const QString &name) const
{
    // The lists work on cleaned absolute paths; so do the expectations.
    const QString root = QDir(m_temp->path()).canonicalPath();
    // Without a name there is no trailing slash, so the result can be compared with the path of a
    // list as it is.
    return name.isEmpty() ? root : root + QLatin1Char('/') + name;
}

// --- Twips layout ---------------------------------------------------------

void TestToolkit::placeInTwips_data()
{
    // The four numbers are left, top, width and height. The expected pixels follow from 15 twips
    // to a pixel.
    QTest::addColumn<QList<int>>("twips");
    QTest::addColumn<QRect>("pixels");
    // 120 / 15 = 8, 240 / 15 = 16, 10425 / 15 = 695 and 4455 / 15 = 297, with no remainder.
    QTest::newRow("whole pixels") << QList<int>{120, 240, 10425, 4455} << QRect(8, 16, 695, 297);
    // 7 / 15 is 0.47 and gives 0; 22 / 15 is 1.47 and gives 1. The width is rounded by itself:
    // rounding the right edge instead, 29 / 15 = 1.93, would make the child 2 pixels wide.
    QTest::newRow("just under half a pixel rounds down") << QList<int>{7, 7, 22, 22} << QRect(0, 0, 1, 1);
    // 8 / 15 is 0.53 and gives 1; 23 / 15 is 1.53 and gives 2. Rounding the right edge, 31 / 15 =
    // 2.07, would leave a width of 1, so this row too tells the two ways apart.
    QTest::newRow("just over half a pixel rounds up") << QList<int>{8, 8, 23, 23} << QRect(1, 1, 2, 2);
    // A size of zero stays zero and is not raised to one pixel.
    QTest::newRow("zero size") << QList<int>{1500, 30, 0, 0} << QRect(100, 2, 0, 0);
}

void TestToolkit::placeInTwips()
{
    QFETCH(QList<int>, twips);
    QFETCH(QRect, pixels);
    QWidget parent;
    parent.resize(1000, 1000);
    // The parent owns the child and deletes it at the end of the test. Neither is shown; a
    // geometry that is set can be read back without that.
    auto *child = new QWidget(&parent);
    // A minimum size would hold the widget above the size asked for, and the row with zero size
    // could not come out as 0 by 0.
    child->setMinimumSize(0, 0);
    PlaceInTwips(child, twips[0], twips[1], twips[2], twips[3]);
    QCOMPARE(child->geometry(), pixels);
}

void TestToolkit::clientSizeInTwips()
{
    QWidget window;
    SetClientSizeInTwips(&window, 10425, 4455);
    QCOMPARE(window.size(), QSize(695, 297));
    // Minimum and maximum are both equal to the size, so the window cannot be resized: 10425 by
    // 4455 twips stay 695 by 297 pixels.
    QCOMPARE(window.minimumSize(), QSize(695, 297));
    QCOMPARE(window.maximumSize(), QSize(695, 297));
}

void TestToolkit::namedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    // Read from the running application because the default family differs from one machine to the
    // next.
    const QString fallback = QApplication::font().family();
    // A family that is not installed has to give way to the application's font, while the size and
    // weight asked for are kept.
    QTest::newRow("missing family, bold") << "Vantori No Such Font" << fallback << 9.75 << true;
    QTest::newRow("missing family, regular") << "Vantori No Such Font" << fallback << 24.0 << false;
    QTest::newRow("empty family") << "" << fallback << 8.25 << false;

    // An installed family other than the fallback, so keeping it is seen.
    QString installed;
    // Takes the first family that is not the fallback. With the fallback itself a request that was
    // ignored would look the same as one that was honoured.
    for (const QString &family : QFontDatabase::families()) {
        if (family != fallback) {
            installed = family;
            break;
        }
    }
    // On a machine with no second family the last two rows are left out, and the test still runs
    // with the three above.
    if (installed.isEmpty())
        return;
    QTest::newRow("installed family") << installed << installed << 12.0 << true;
    // The lookup disregards case, and the font has to carry the family's installed spelling, not
    // the capitals it was asked for in.
    QTest::newRow("installed family, other case") << installed.toUpper() << installed << 12.0 << false;
}

void TestToolkit::namedFont()
{
    QFETCH(QString, family);
    QFETCH(QString, expectedFamily);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont font = NamedFont(family, points, bold);
    // QFont::family gives the family stored in the font, not the one the system would draw with.
    // The fallback therefore has to be chosen by NamedFont itself and cannot be left to font
    // matching.
    QCOMPARE(font.family(), expectedFamily);
    // Sizes such as 9.75 and 8.25 points are not whole, so the size is read as a real number;
    // pointSize would round it.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

void TestToolkit::startAtCurrentFolder()
{
    // Made before the list boxes, since these read the current folder as they are built.
    makeEntries(tempPath(), {QStringLiteral("sub/"), QStringLiteral("here.bmp")});
    DriveListBox drives;
    DirListBox folders;
    FileListBox files;
    QCOMPARE(drives.drive(), DriveOf(tempPath()));
    QCOMPARE(folders.path(), QDir::toNativeSeparators(tempPath()));
    // A folder this small is listed by the time the constructor returns, so no signal is awaited
    // here.
    QCOMPARE(folders.subfolders(), QStringList{QStringLiteral("sub")});
    QCOMPARE(files.path(), QDir::toNativeSeparators(tempPath()));
    // The spy is made after the file list has started reading and still sees Loaded, because the
    // event loop, through which the result arrives, has not run since. It first runs inside wait
    // below.
    QSignalSpy loaded(&files, &FileListBox::Loaded);
    QVERIFY(loaded.wait());
    QCOMPARE(files.fileNames(), QStringList{QStringLiteral("here.bmp")});
}

// --- Drive list -----------------------------------------------------------

void TestToolkit::realDrives_data()
{
    using Volume = MountedVolume;
    // A volume is given as its root path, its file system type and whether it can be used. The
    // lists are made up, so the rows give the same result on any machine.
    QTest::addColumn<QList<Volume>>("volumes");
    QTest::addColumn<QStringList>("expected");

    // The root is put in by RealDrives itself: it is expected here, and in several rows below,
    // without being among the volumes.
    QTest::newRow("nothing mounted still lists the root") << QList<Volume>{} << QStringList{QStringLiteral("/")};
    // A root that is itself an overlay, as is common in containers, still has to come out as "/",
    // and once.
    QTest::newRow("root on an overlay") << QList<Volume>{{QStringLiteral("/"), "overlay", true}}
                                        << QStringList{QStringLiteral("/")};
    // Of the eight volumes the two with ext4 remain. All are marked usable, so it is not the flag
    // that leaves the other six out.
    QTest::newRow("pseudo file systems left out")
        << QList<Volume>{{QStringLiteral("/"), "ext4", true},
                         {QStringLiteral("/proc"), "proc", true},
                         {QStringLiteral("/run"), "tmpfs", true},
                         {QStringLiteral("/sys/fs/cgroup"), "cgroup2", true},
                         {QStringLiteral("/sys/fs/cgroup/cpu"), "cgroup", true},
                         {QStringLiteral("/snap/core/1"), "squashfs", true},
                         {QStringLiteral("/proc/sys/fs/binfmt_misc"), "binfmt_misc", true},
                         {QStringLiteral("/mnt/data"), "ext4", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/data")};
    // The volumes come as z, usb, z, root, efi. The root goes first whatever its place, the others
    // follow by path, and the second /mnt/z is dropped.
    QTest::newRow("sorted after the root, once each")
        << QList<Volume>{{QStringLiteral("/mnt/z"), "ext4", true},
                         {QStringLiteral("/media/usb"), "vfat", true},
                         {QStringLiteral("/mnt/z"), "ext4", true},
                         {QStringLiteral("/"), "btrfs", true},
                         {QStringLiteral("/boot/efi"), "vfat", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/boot/efi"), QStringLiteral("/media/usb"),
                       QStringLiteral("/mnt/z")};
    // Both volumes have the same type, so the usable flag alone decides between them.
    QTest::newRow("unusable volume left out")
        << QList<Volume>{{QStringLiteral("/mnt/gone"), "nfs", false}, {QStringLiteral("/mnt/here"), "nfs", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/here")};
    // The volume is marked usable, so its empty type is what leaves it out.
    QTest::newRow("volume without a type left out")
        << QList<Volume>{{QStringLiteral("/mnt/odd"), "", true}} << QStringList{QStringLiteral("/")};
    // The two paths differ as text and are one once cleaned, so cleaning has to come before
    // duplicates are dropped.
    QTest::newRow("trailing separator cleaned")
        << QList<Volume>{{QStringLiteral("/mnt/usb/"), "vfat", true}, {QStringLiteral("/mnt/usb"), "vfat", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb")};
}

void TestToolkit::realDrives()
{
    QFETCH(QList<MountedVolume>, volumes);
    QFETCH(QStringList, expected);
    QCOMPARE(RealDrives(volumes), expected);
}

void TestToolkit::availableDrivesOnThisMachine()
{
#ifndef Q_OS_LINUX
    // QSKIP returns from the test at run time; the code after it is still compiled on the other
    // systems.
    QSKIP("drives are mount points only on Linux");
#endif
    // A tmpfs of our own must not show up as a drive.
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("ram")));
    // Mounting may be refused, so isMounted is asked below. The object lives to the end of this
    // function and is gone before cleanup removes the folder it is mounted in.
    const TempMount mount(tempPath(QStringLiteral("ram")), qint64(1024) * 1024);

    const QStringList drives = AvailableDrives();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first(), QStringLiteral("/"));
    // A set keeps equal strings once, so equal sizes mean that no drive is listed twice.
    QCOMPARE(QSet<QString>(drives.cbegin(), drives.cend()).size(), drives.size());
    // The root is passed over because it is listed whatever its file system is; the test for
    // pseudo file systems would not fit it.
    for (const QString &drive : drives.mid(1)) {
        QVERIFY2(!IsPseudoFileSystem(QStorageInfo(drive).fileSystemType()), qPrintable(drive));
        QVERIFY(QFileInfo(drive).isDir());
    }
    // Without a mount, "ram" is an ordinary folder and its absence from the list would say nothing
    // about tmpfs.
    if (mount.isMounted())
        QVERIFY(!drives.contains(tempPath(QStringLiteral("ram"))));

    const QString drive = DriveOf(tempPath());
    QVERIFY(drives.contains(drive));
    // The slash is added so that /mnt/usb does not pass as the drive of /mnt/usb2. The root needs
    // its own case, since "/" with a slash added is "//", which starts no path here.
    QVERIFY(drive == QLatin1String("/") || tempPath().startsWith(drive + QLatin1Char('/')));
}

void TestToolkit::driveOfAmong_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("expected");

    // The drives are handed in, so none of these paths has to exist on the machine running the
    // test.
    const QStringList usb{QStringLiteral("/"), QStringLiteral("/mnt/usb")};
    QTest::newRow("on the root") << "/home/player/tribes" << usb << "/";
    QTest::newRow("the root itself") << "/" << usb << "/";
    QTest::newRow("below a mount point") << "/mnt/usb/games/tribes/base" << usb << "/mnt/usb";
    QTest::newRow("the mount point itself") << "/mnt/usb" << usb << "/mnt/usb";
    // The slash at the end must not keep the path from being recognised as the mount point itself.
    QTest::newRow("trailing separator") << "/mnt/usb/" << usb << "/mnt/usb";
    // "/mnt/usb2/base" begins with the text "/mnt/usb", but the next character is 2 and not a
    // slash, so it lies on the root.
    QTest::newRow("name sharing the prefix") << "/mnt/usb2/base" << usb << "/";
    QTest::newRow("parent of the mount point") << "/mnt" << usb << "/";
    // The path is cleaned to /mnt/disk/base before it is compared; as plain text it would seem to
    // lie below /mnt/usb.
    QTest::newRow("dot-dot climbs out") << "/mnt/usb/../disk/base" << usb << "/";
    // Both mounts contain the path. The deepest stands in the middle of the list, so neither the
    // first nor the last match would give the right answer.
    QTest::newRow("nested mounts, deepest wins")
        << "/mnt/usb/inner/base"
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb/inner"), QStringLiteral("/mnt/usb")}
        << "/mnt/usb/inner";
    // The inner mount is the longer path but does not contain this one, so length counts only
    // among the drives that match.
    QTest::newRow("nested mounts, outer one")
        << "/mnt/usb/outer"
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb"), QStringLiteral("/mnt/usb/inner")} << "/mnt/usb";
}

void TestToolkit::driveOfAmong()
{
    QFETCH(QString, path);
    QFETCH(QStringList, drives);
    QFETCH(QString, expected);
    QCOMPARE(DriveOfAmong(path, drives), expected);
}

void TestToolkit::driveChangeSignals()
{
#ifndef Q_OS_LINUX
    QSKIP("drive names below are Linux mount points");
#endif
    DriveListBox box;
    QSignalSpy change(&box, &DriveListBox::Change);
    // This folder is never made. The box takes a drive that is neither in the system's list nor on
    // disk.
    const QString other = tempPath(QStringLiteral("elsewhere"));

    // Moves off the starting drive without a signal. The starting drive may be the root, and then
    // setDrive to "/" below would be no change and would send nothing.
    box.setDriveQuietly(other);
    QCOMPARE(box.drive(), other);
    // The label changes along with the drive, so the quiet way differs from setDrive in the
    // missing signal and not in what is shown.
    QCOMPARE(box.currentText(), other);
    QCOMPARE(change.count(), 0);

    box.setDrive(QStringLiteral("/"));
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 1);

    // Setting the drive already current sends no Change, so a receiver that sets it back does not
    // start a loop.
    box.setDrive(QStringLiteral("/"));
    QCOMPARE(change.count(), 1);

    // The slash is cleaned off, and the drive compares equal to the one set quietly before.
    box.setDrive(other + QLatin1Char('/'));
    QCOMPARE(box.drive(), other);
    QCOMPARE(change.count(), 2);
    // A drive outside the system's list gets a row of its own, and that row is the current one.
    // The root keeps row 0.
    QCOMPARE(box.findText(other), box.currentIndex());
    QCOMPARE(box.itemText(0), QStringLiteral("/"));

    // A pick in the list, as the user makes it.
    box.setCurrentIndex(0);
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 3);

    // Reading the drives again may rebuild the rows, but the pick survives and no Change is sent.
    box.refresh();
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 3);
}

void TestToolkit::mountInfo_data()
{
    QTest::addColumn<QByteArray>("table");
    // The parser's result is compared as "mount point|type", in the order of the table's lines.
    QTest::addColumn<QStringList>("expected"); // "mount point|type"

    // The type is the first field after the lone dash. In the second line "proc" stands there as
    // type and again as source.
    QTest::newRow("root and a kernel table") << QByteArray("28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n"
                                                           "22 28 0:21 / /proc rw,relatime - proc proc rw\n")
                                             << QStringList{QStringLiteral("/|ext4"), QStringLiteral("/proc|proc")};
    // The table writes these characters as a backslash and three octal digits: 040 is 32, the
    // space; 011 the tab; 012 the newline; 134 is 92, the backslash. The backslash is doubled here
    // for C++ only; the parser gets one.
    QTest::newRow("escaped space, tab, newline and backslash")
        << QByteArray("100 28 8:17 / /media/player/My\\040Disk rw,nosuid shared:58 - vfat /dev/sdb1 rw\n"
                      "101 28 8:18 / /mnt/a\\011b rw - ext4 /dev/sdc1 rw\n"
                      "102 28 8:19 / /mnt/c\\012d rw - ext4 /dev/sdc2 rw\n"
                      "103 28 8:20 / /mnt/e\\134f rw - ext4 /dev/sdc3 rw\n")
        << QStringList{QStringLiteral("/media/player/My Disk|vfat"), QStringLiteral("/mnt/a\tb|ext4"),
                       QStringLiteral("/mnt/c\nd|ext4"), QStringLiteral("/mnt/e\\f|ext4")};
    QTest::newRow("bind mount: the fourth field is the folder shown, the fifth where")
        << QByteArray("120 28 254:0 /home/player/games /mnt/games rw,relatime shared:1 - ext4 /dev/vda rw\n")
        << QStringList{QStringLiteral("/mnt/games|ext4")};
    // The first line has three optional fields before the dash and its type is field 11; the
    // second has none and its type is field 8. The dash has to be searched for, as a fixed
    // position would fail. A sub-type such as fuse.sshfs is kept whole.
    QTest::newRow("several optional fields, none, and a sub-type")
        << QByteArray("60 28 0:40 / /mnt/net rw shared:3 master:5 propagate_from:2 - nfs4 server:/export rw\n"
                      "61 28 0:41 / /mnt/plain rw - xfs /dev/sdd1 rw\n"
                      "700 28 0:50 / /home/player/remote rw,nosuid shared:400 - fuse.sshfs player@host:/ rw\n")
        << QStringList{QStringLiteral("/mnt/net|nfs4"), QStringLiteral("/mnt/plain|xfs"),
                       QStringLiteral("/home/player/remote|fuse.sshfs")};
    // Parsing does not judge: leaving out squashfs and cgroup is left to DriveCandidates and
    // RealDrives.
    QTest::newRow("snap image and control groups are read like any line")
        << QByteArray("650 28 7:3 / /snap/core22/1033 ro,nodev,relatime shared:340 - squashfs /dev/loop3 ro\n"
                      "35 32 0:32 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n")
        << QStringList{QStringLiteral("/snap/core22/1033|squashfs"), QStringLiteral("/sys/fs/cgroup/cpuset|cgroup")};
    // In order: no fields at all, an empty line, no dash, a dash with no type after it, and a
    // mount point that is not absolute. The good line comes last and without a newline, so the end
    // of the data has to close a line too.
    QTest::newRow("lines it cannot make out are skipped")
        << QByteArray("garbage\n"
                      "\n"
                      "41 28 0:1 / /mnt/nosep rw shared:1 ext4 /dev/sda rw\n"
                      "42 28 0:2 / /mnt/notype rw -\n"
                      "43 28 0:3 / relative rw - ext4 /dev/sda rw\n"
                      "44 28 0:4 / /mnt/good rw - ext4 /dev/sda rw")
        << QStringList{QStringLiteral("/mnt/good|ext4")};
}

void TestToolkit::mountInfo()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, expected);
    QStringList parsed;
    // The mount point is text that has been decoded, while the type is kept as bytes and is turned
    // into text here for the comparison.
    for (const MountInfoEntry &entry : ParseMountInfo(table))
        parsed.append(entry.mountPoint + QLatin1Char('|') + QString::fromLatin1(entry.fileSystemType));
    QCOMPARE(parsed, expected);
}

void TestToolkit::driveCandidates_data()
{
    QTest::addColumn<QByteArray>("table");
    // Candidates stay in the order of the table, so /home/player/remote comes last in the first
    // row; sorting is left to RealDrives. The root's own line yields no candidate, as the root is
    // listed without being asked for.
    QTest::addColumn<QStringList>("expected");

    // A desktop's table, cut down: everything but the real file systems is
    // left out before the system is asked anything about a mount.
    QTest::newRow("desktop") << QByteArray("28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                                           "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                                           "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                                           "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
                                           "30 28 0:25 / /run rw - tmpfs tmpfs rw\n"
                                           "35 32 0:32 / /sys/fs/cgroup/cpuset rw - cgroup cgroup rw,cpuset\n"
                                           "650 28 7:3 / /snap/core22/1033 ro shared:340 - squashfs /dev/loop3 ro\n"
                                           "651 28 7:4 / /snap/firefox/2000 ro shared:341 - squashfs /dev/loop4 ro\n"
                                           "80 30 0:60 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
                                           "100 28 8:17 / /media/player/My\\040Disk rw shared:58 - vfat /dev/sdb1 rw\n"
                                           "120 28 254:0 /home/player/games /mnt/games rw shared:1 - ext4 /dev/vda rw\n"
                                           "700 28 0:50 / /home/player/remote rw - fuse.sshfs player@host:/ rw\n")
                             << QStringList{QStringLiteral("/media/player/My Disk"), QStringLiteral("/mnt/games"),
                                            QStringLiteral("/home/player/remote")};
    // Every type here is that of a real disk, so the folder decides. /devices and /var/runner
    // begin with the letters of /dev and /var/run but are other folders, so names have to be
    // compared whole.
    QTest::newRow("real file systems in system folders stay out")
        << QByteArray("90 28 8:1 / /var/run/media/stick rw - vfat /dev/sde1 rw\n"
                      "91 28 8:2 / /var/lock/x rw - ext4 /dev/sde2 rw\n"
                      "92 28 8:3 / /sys/kernel/x rw - ext4 /dev/sde3 rw\n"
                      "93 28 8:4 / /devices rw - ext4 /dev/sde4 rw\n"
                      "94 28 8:5 / /var/runner rw - ext4 /dev/sde5 rw\n")
        << QStringList{QStringLiteral("/devices"), QStringLiteral("/var/runner")};
    // The table holds a line for each of the two mounts on /mnt/stack. One remains, in the place
    // of the first, and /mnt/other follows.
    QTest::newRow("a mount point mounted over twice is listed once")
        << QByteArray("120 28 254:0 /srv/a /mnt/stack rw - ext4 /dev/vda rw\n"
                      "121 120 254:0 /srv/b /mnt/stack rw - ext4 /dev/vda rw\n"
                      "122 28 254:0 / /mnt/other rw - btrfs /dev/vdb rw\n")
        << QStringList{QStringLiteral("/mnt/stack"), QStringLiteral("/mnt/other")};
}

void TestToolkit::driveCandidates()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, expected);
    QStringList candidates;
    // Goes through ParseMountInfo, so escapes are decoded before the folders are judged:
    // "My\040Disk" is expected as "My Disk".
    for (const MountInfoEntry &entry : DriveCandidates(ParseMountInfo(table)))
        candidates.append(entry.mountPoint);
    QCOMPARE(candidates, expected);
}

void TestToolkit::drivesFollowTheMountTable()
{
#ifndef Q_OS_LINUX
    QSKIP("the drives are watched through Linux's mount table");
#endif
    // The bound folder has the file system of the temporary folder. If that is one such as tmpfs,
    // the new mount would be left out of the list and the wait below could not succeed.
    if (IsPseudoFileSystem(QStorageInfo(tempPath()).fileSystemType()))
        QSKIP("the temporary folder lies on a file system the drive list leaves out");
    makeEntries(tempPath(), {QStringLiteral("disk/"), QStringLiteral("disk/games/"), QStringLiteral("plug/")});
    const QString plugged = tempPath(QStringLiteral("plug"));
    DriveListBox box;
    const QString before = box.drive();
    // The folder exists but nothing is mounted on it, so it is not a drive yet. Without this check
    // a row that was there from the start would pass as the result of the mount.
    QCOMPARE(box.findText(plugged), -1);
    {
        // A bound folder is listed as a mount of the disk's own file system,
        // as a stick's would be.
        const TempMount mount(plugged, TempMount::Bind{tempPath(QStringLiteral("disk"))});
        // Mounting needs rights that the account running the test may not have; the test is then
        // skipped with the reason instead of failing.
        if (!mount.isMounted())
            QSKIP(qPrintable(mount.error()));
        // Nobody opens the list: it follows the system's table by itself.
        QTRY_VERIFY(box.findText(plugged) >= 0);
        // The sub-folder "games" belongs to "disk" and is seen through the mount. DriveOf has to
        // know the new drive as well as the list does.
        QCOMPARE(DriveOf(plugged + QStringLiteral("/games")), plugged);
        // A drive that turns up must not move the user's pick, in the value or in the label.
        QCOMPARE(box.drive(), before);
        QCOMPARE(box.currentText(), before);
    }
    // The mount ended with the block above. The notice comes through the event loop, so the list
    // is polled until the row has gone.
    QTRY_COMPARE(box.findText(plugged), -1);
    // With nothing mounted on it, "plug" is a plain folder on the drive of the temporary folder
    // again.
    QCOMPARE(DriveOf(plugged), DriveOf(tempPath()));
    QCOMPARE(box.drive(), before);
}

void TestToolkit::driveExtraDrives()
{
#ifndef Q_OS_LINUX
    QSKIP("extra drives are offered on Linux");
#endif
    // One entry is enough, as the folders above it are made along with it.
    makeEntries(tempPath(), {QStringLiteral("home/.wine/drive_c/Dynamix/")});
    const QString home = tempPath(QStringLiteral("home"));
    const QString driveC = tempPath(QStringLiteral("home/.wine/drive_c"));
    DriveListBox box;
    QSignalSpy change(&box, &DriveListBox::Change);
    const QString before = box.drive();
    const QStringList drives = labelsOf(box);
    // The list begins as exactly the system's drives, so whatever follows them later comes from
    // setExtraDrives.
    QCOMPARE(drives, AvailableDrives());
    const QStringList extraLabels{QStringLiteral("Home (~)"), QStringLiteral("C: (~/.wine)")};

    // After the drives, in the order given; one that is a drive already, or
    // given twice, is listed once.
    box.setExtraDrives({{QStringLiteral("Home (~)"), home, QStringLiteral("the home folder")},
                        {QStringLiteral("C: (~/.wine)"), driveC + QLatin1Char('/'), driveC},
                        {QStringLiteral("the root again"), QStringLiteral("/"), {}},
                        {QStringLiteral("home again"), home, {}}});
    // Four are given and two are added. The root is a drive already, and "home again" has the path
    // of the first entry, so the earlier label wins. Duplicates are judged by path, not by label.
    QCOMPARE(labelsOf(box), drives + extraLabels);
    QCOMPARE(box.drive(), before);
    // Offering the drives is not a pick: neither the current drive nor the count of signals moves.
    QCOMPARE(change.count(), 0);
    QVERIFY(!box.isExtraDrive());

    // A pick in the list, as the user makes it.
    box.setCurrentIndex(box.findText(QStringLiteral("C: (~/.wine)")));
    QCOMPARE(change.count(), 1);
    // The label is what the user picks, the path is what drive gives. It comes without the slash
    // it was handed in with.
    QCOMPARE(box.drive(), driveC);
    QVERIFY(box.isExtraDrive());
    // The third value given with an extra drive is its tool tip. It shows on the row and, while
    // that drive is current, on the box as well.
    QCOMPARE(box.toolTip(), driveC);
    QCOMPARE(box.itemData(box.currentIndex(), Qt::ToolTipRole).toString(), driveC);

    // The drives read again keep the extra drives after them, and the pick.
    box.refresh();
    QCOMPARE(labelsOf(box), drives + extraLabels);
    QCOMPARE(box.drive(), driveC);
    QCOMPARE(change.count(), 1);

    // Leaves the extra drive for the root, so that the next call has to find the home entry from
    // another drive.
    box.setDrive(QStringLiteral("/"));
    QCOMPARE(change.count(), 2);
    QVERIFY(!box.isExtraDrive());
    box.setDrive(home + QLatin1Char('/'));
    QCOMPARE(change.count(), 3);
    // The path, slash and all, is matched to the extra drive and shown under that drive's label,
    // not added as a row with a bare path.
    QCOMPARE(box.currentText(), QStringLiteral("Home (~)"));

    // Taken away, the current one stays as a drive.
    box.setExtraDrives({});
    // Only the current extra drive is kept. Its label has gone with the entry, so it appears under
    // its path, while the entry for drive C: disappears.
    QCOMPARE(labelsOf(box), drives + QStringList{home});
    QCOMPARE(box.drive(), home);
    // The drive is still the same path, so losing its label sends no Change.
    QCOMPARE(change.count(), 3);
}

void TestToolkit::driveFollowsFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected"); // the label, empty for the temporary folder's drive
    // Both the home folder and the drive C: inside it contain this folder; the deeper one wins, as
    // with nested mounts.
    QTest::newRow("deep in a prefix") << "home/.wine/drive_c/Dynamix/Tribes"
                                      << "C: (~/.wine)";
    QTest::newRow("the prefix's drive C: itself") << "home/.wine/drive_c"
                                                  << "C: (~/.wine)";
    // The folder lies above drive_c, so that entry does not contain it and the home folder is the
    // nearest.
    QTest::newRow("the prefix, above its drive C:") << "home/.wine"
                                                    << "Home (~)";
    QTest::newRow("the home folder") << "home"
                                     << "Home (~)";
    // "homely" begins with the letters of "home" but is a folder beside it, so no extra drive may
    // claim it.
    QTest::newRow("beside the home folder, named alike") << "homely"
                                                         << "";
    QTest::newRow("above the home folder") << ""
                                           << "";
}

void TestToolkit::driveFollowsFolder()
{
#ifndef Q_OS_LINUX
    QSKIP("extra drives are offered on Linux");
#endif
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    makeEntries(tempPath(), {QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/"), QStringLiteral("homely/")});
    DriveListBox box;
    box.setExtraDrives({{QStringLiteral("Home (~)"), tempPath(QStringLiteral("home")), {}},
                        {QStringLiteral("C: (~/.wine)"), tempPath(QStringLiteral("home/.wine/drive_c")), {}}});
    // Start from elsewhere, so that each row is a move.
    box.setDriveQuietly(QStringLiteral("/"));
    QSignalSpy change(&box, &DriveListBox::Change);

    // Follows a move made in the folder list. It sends no Change, since that would tell the folder
    // list to move in turn.
    box.followFolder(tempPath(folder));
    QCOMPARE(box.currentText(), expected.isEmpty() ? DriveOf(tempPath(folder)) : expected);
    // For an extra drive the label is not a path, so the path is taken from the data of the
    // current row; otherwise the drive is the one the system reports.
    QCOMPARE(box.drive(), expected.isEmpty() ? DriveOf(tempPath(folder)) : box.currentData().toString());
    QCOMPARE(change.count(), 0);
}

// --- Folder list ----------------------------------------------------------

void TestToolkit::folderChainAndSubfolders()
{
    // Made in mixed order and case. ".hidden", the file and "A/deep", which lies a level further
    // down, must not show, while the link to a folder counts as a folder.
    makeEntries(tempPath(),
                {QStringLiteral("b/"), QStringLiteral("A/"), QStringLiteral("c/"), QStringLiteral("A/deep/"),
                 QStringLiteral(".hidden/"), QStringLiteral("file.txt"), QStringLiteral("folderlink->A/")});
    DirListBox box;
    QVERIFY(box.setPath(tempPath()));

    const QString root = DriveOf(tempPath());
    // The drive is the first row, at level 0, and its label is its own path.
    QStringList expected{QStringLiteral("%1|0|chain|%1").arg(root)};
    QString walked = root;
    // What is left of the path after the drive. For "/tmp/x" on "/" that gives tmp and x; on
    // another drive the rest starts with a slash, and the empty part before it is skipped.
    const QStringList parts = tempPath().mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // The root ends in a slash already; adding another would give "//tmp".
        walked = walked.endsWith(QLatin1Char('/')) ? walked + part : walked + QLatin1Char('/') + part;
        // The number of rows collected so far is the level of the next one: with the drive in
        // place, the first part gets level 1.
        expected.append(QStringLiteral("%1|%2|chain|%3").arg(part).arg(expected.size()).arg(walked));
    }
    // For /tmp/x the chain has three rows, 0 to 2, so the sub-folders are at level 3.
    const int level = int(expected.size());
    // Sorted without regard to case, so A comes before b. The link is listed with its own path,
    // not with that of the folder it leads to.
    for (const QString &sub :
         QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("folderlink")})
        expected.append(QStringLiteral("%1|%2|sub|%3").arg(sub).arg(level).arg(tempPath(sub)));

    QCOMPARE(rowsOf(box), expected);
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"),
                                            QStringLiteral("folderlink")}));
    // The open folder is the last row of the chain, and it is both current and selected.
    QCOMPARE(box.currentRow(), level - 1);
    QVERIFY(box.currentItem()->isSelected());

    // Open folders down the chain, closed ones below it.
    const auto picture = [&box](int row) { return box.item(row)->icon().pixmap(16, 16).toImage(); };
    // Compares each row's icon with the one above. With a chain of three, rows 1 and 2 match the
    // row before them, row 3 must differ, and the rows after it match again.
    for (int row = 1; row < box.count(); ++row) {
        const bool sameKind = (row < level) == (row - 1 < level);
        QCOMPARE(picture(row) == picture(row - 1), sameKind);
    }
}

void TestToolkit::folderLevelsAreIndented()
{
    makeEntries(tempPath(), {QStringLiteral("one/"), QStringLiteral("one/two/"), QStringLiteral("one/two/x/"),
                             QStringLiteral("one/two/y/")});
    DirListBox box;
    // Tall enough for the rows to be on screen; the rectangles are looked up in a picture of the
    // visible part, and a row scrolled out of it would have no pixels there.
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath(QStringLiteral("one/two"))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The bar behind a selected row begins left of its icon, and would be taken for the start of
    // the row's drawing.
    box.clearSelection();

    const QImage image = box.viewport()->grab().toImage();
    // Taken just inside the lower right corner, below the rows and to their right, where nothing
    // is drawn.
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    QList<int> starts;
    for (int row = 0; row < box.count(); ++row) {
        starts.append(firstDrawnColumn(image, box.visualItemRect(box.item(row)), background));
        QVERIFY2(starts.last() >= 0, qPrintable(box.item(row)->text()));
    }
    // The open folder has two sub-folders, x and y, so the last two rows are theirs and the rows
    // before them are the chain.
    const int chain = box.count() - 2;
    for (int row = 1; row < chain; ++row)
        QVERIFY2(starts[row] > starts[row - 1], qPrintable(box.item(row)->text()));
    // Both sub-folders start one step right of the current folder.
    QCOMPARE(starts[chain], starts[chain + 1]);
    QVERIFY(starts[chain] > starts[chain - 1]);
}

void TestToolkit::folderSetPathChange()
{
    makeEntries(tempPath(), {QStringLiteral("A/"), QStringLiteral("A/inner/")});
    DirListBox box;
    QSignalSpy change(&box, &DirListBox::Change);

    // The list opened on this folder when it was built, so the call succeeds without being a move.
    QVERIFY(box.setPath(tempPath()));
    QCOMPARE(change.count(), 0);

    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    // Change has been sent by the time setPath returns, and the new sub-folders can be read at
    // once.
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("A"))));
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inner")});

    // A trailing slash and "A/inner/.." both clean to the folder that is open, so neither counts
    // as a move.
    QVERIFY(box.setPath(tempPath(QStringLiteral("A")) + QStringLiteral("/")));
    QVERIFY(box.setPath(tempPath(QStringLiteral("A/inner/.."))));
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("A"))));

    // The same folder read again shows what changed in it.
    makeEntries(tempPath(QStringLiteral("A")), {QStringLiteral("new/")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("inner"), QStringLiteral("new")}));
    // The folder was read again, but Change tells of another path and not of new contents.
    QCOMPARE(change.count(), 1);
}

void TestToolkit::folderRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nowhere"
                             << "it does not exist";
    QTest::newRow("a file") << "file.txt"
                            << "it is not a folder";
    // Although its parent is there, it is a file, so nothing exists under this path. The reason is
    // not the one given for the file itself.
    QTest::newRow("below a file") << "file.txt/sub"
                                  << "it does not exist";
    // This folder is in the list when it is removed, so the refusal has to come from the disk and
    // not from the rows.
    QTest::newRow("vanished") << "gone"
                              << "it does not exist";
}

void TestToolkit::folderRefused()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    makeEntries(tempPath(), {QStringLiteral("keep/"), QStringLiteral("gone/"), QStringLiteral("file.txt")});
    DirListBox box;
    QVERIFY(box.setPath(tempPath()));
    // Moves the highlight off the open folder, so that a list rebuilt by mistake would show by its
    // current row.
    box.setCurrentRow(box.count() - 1);
    // Removed before the rows are recorded. The list does not know of it yet, and "gone" is still
    // among them.
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("gone")));
    const QStringList before = rowsOf(box);
    QSignalSpy change(&box, &DirListBox::Change);

    QString error;
    QVERIFY(!box.setPath(tempPath(target), &error));
    // The message has to name the path that was asked for, in the system's own notation, and not
    // the folder that stays open.
    QVERIFY2(error.contains(QDir::toNativeSeparators(tempPath(target))), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A refusal changes nothing: rows, highlight, path and signals are as before.
    QCOMPARE(rowsOf(box), before);
    QCOMPARE(box.currentRow(), box.count() - 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(change.count(), 0);
    // The error text may be left out, and the result is the same.
    QVERIFY(!box.setPath(tempPath(target)));
}

void TestToolkit::folderOpens_data()
{
    // The label "parent" stands for the temporary folder, whose name is not known until the test
    // runs. An empty expected path means that folder too.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double click on a sub-folder") << "deep"
                                                  << "dclick"
                                                  << "A/deep";
    QTest::newRow("Enter on a sub-folder") << "deep"
                                           << "enter"
                                           << "A/deep";
    QTest::newRow("Return on a sub-folder") << "deep"
                                            << "return"
                                            << "A/deep";
    QTest::newRow("double click on an ancestor") << "parent"
                                                 << "dclick"
                                                 << "";
    QTest::newRow("Return on an ancestor") << "parent"
                                           << "return"
                                           << "";
}

void TestToolkit::folderOpens()
{
    QFETCH(QString, label);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    makeEntries(tempPath(), {QStringLiteral("A/deep/"), QStringLiteral("A/other/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath(QStringLiteral("A"))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);

    // The random name of the temporary folder is looked up here in place of "parent".
    const QString name = label == QLatin1String("parent") ? QFileInfo(tempPath()).fileName() : label;
    const int row = rowOf(box, name);
    QVERIFY(row >= 0);
    if (how == QLatin1String("dclick")) {
        doubleClick(box.viewport(), box.visualItemRect(box.item(row)).center());
    } else {
        box.setCurrentRow(row);
        // Making a row current highlights it and no more; opening takes the key.
        QCOMPARE(change.count(), 0);
        // Qt tells the key on the number pad, Enter, from the main one, Return. Both have to open
        // the row.
        QTest::keyClick(&box, how == QLatin1String("enter") ? Qt::Key_Enter : Qt::Key_Return);
    }
    // The click that precedes a double click must not count as an opening, so one Change is
    // expected.
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(expected)));
    QCOMPARE(box.currentItem()->text(), QFileInfo(tempPath(expected)).fileName());
    // The opened folder, a sub-folder a moment ago in some of the rows, is now the end of the
    // chain and no longer marked as a sub-folder.
    QVERIFY(!box.currentItem()->data(DirListBox::SubfolderRole).toBool());
}

void TestToolkit::folderHighlightOnly()
{
    makeEntries(tempPath(), {QStringLiteral("a/"), QStringLiteral("b/"), QStringLiteral("c/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath()));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    const QStringList before = rowsOf(box);

    // The rows a, b and c follow one another with b in the middle, so there is a row on either
    // side to move to.
    const int row = rowOf(box, QStringLiteral("b"));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(row)).center());
    QCOMPARE(box.currentRow(), row);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.currentRow(), row + 1);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    // From c two steps up lead past b to a. Mouse and keys move the highlight without opening
    // anything.
    QCOMPARE(box.currentRow(), row - 1);

    QCOMPARE(change.count(), 0);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(rowsOf(box), before);
}

void TestToolkit::folderOpenVanished()
{
    makeEntries(tempPath(), {QStringLiteral("stays/"), QStringLiteral("gone/")});
    DirListBox box;
    box.resize(400, 600);
    QVERIFY(box.setPath(tempPath()));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy change(&box, &DirListBox::Change);
    QSignalSpy failed(&box, &DirListBox::OpenFailed);
    // Removed behind the list's back, so its row stays until something tries to open it.
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("gone")));
    const QStringList before = rowsOf(box);

    const int row = rowOf(box, QStringLiteral("gone"));
    doubleClick(box.viewport(), box.visualItemRect(box.item(row)).center());
    QCOMPARE(failed.count(), 1);
    // The signal's one argument used here is the text meant for the user, naming the folder and
    // the reason.
    const QString message = failed.first().first().toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(tempPath(QStringLiteral("gone")))), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("does not exist")), qPrintable(message));
    // The row of the missing folder is not taken out by the failed attempt, which is why it can be
    // tried again below.
    QCOMPARE(rowsOf(box), before);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath()));
    QCOMPARE(change.count(), 0);

    box.setCurrentRow(row);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(rowsOf(box), before);
}

void TestToolkit::folderSetDrive()
{
    makeEntries(tempPath(),
                {QStringLiteral("elsewhere/"), QStringLiteral("elsewhere/inner/"), QStringLiteral("here/")});
    // setDrive goes by the process's current folder, not by the folder the list shows, so the two
    // are made different.
    QVERIFY(QDir::setCurrent(tempPath(QStringLiteral("here"))));
    DirListBox box;
    QVERIFY(box.setPath(tempPath(QStringLiteral("elsewhere/inner"))));

    // The drive holding the current folder goes back to it.
    QVERIFY(box.setDrive(DriveOf(tempPath())));
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("here"))));

    // Any other drive opens at its root.
    QVERIFY(box.setDrive(tempPath(QStringLiteral("elsewhere"))));
    // An ordinary folder serves as the drive here. It does not hold the current folder "here", so
    // the list opens at its top.
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("elsewhere"))));
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inner")});

    QString error;
    QVERIFY(!box.setDrive(tempPath(QStringLiteral("missing")), &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(tempPath(QStringLiteral("missing")))));
    // A drive that cannot be opened leaves the list where it was, as a refused path does.
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("elsewhere"))));
}

void TestToolkit::folderLargeListedInTheBackground()
{
    // More entries than the list reads at once, and more sub-folders than
    // it shows in one turn of the event loop.
    constexpr int kFolders = 5000;
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("big")));
    QStringList expected;
    for (int i = 0; i < kFolders; ++i) {
        // Gives Sub0000, sub0001, Sub0002 and so on. A sort that minds case would put all names
        // with a capital first; in the order expected the two spellings alternate. Padding to four
        // digits makes the order of text that of numbers.
        const QString name = QStringLiteral("%1%2")
                                 .arg(i % 2 ? QStringLiteral("sub") : QStringLiteral("Sub"))
                                 .arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QDir(tempPath(QStringLiteral("big"))).mkdir(name));
        expected.append(name);
    }
    makeEntries(tempPath(QStringLiteral("big")),
                {QStringLiteral(".hidden/"), QStringLiteral("file.bmp"), QStringLiteral("link->sub0001/")});
    // The link leads to a folder and so is listed. It sorts before all the others, since l comes
    // before s.
    expected.prepend(QStringLiteral("link"));
    DirListBox box;
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Made after the list was built and shown, so the signals of its first folder are not counted.
    QSignalSpy change(&box, &DirListBox::Change);
    QSignalSpy loaded(&box, &DirListBox::Loaded);

    QVERIFY(box.setPath(tempPath(QStringLiteral("big"))));
    // The move is made and told at once; the sub-folders follow.
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("big"))));
    QVERIFY(box.isLoading());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(box.subfolders(), QStringList());
    // No sub-folder is in yet, so the count is the length of the chain. It is also the level the
    // sub-folders will have and the row of the first one.
    const int chain = box.count();
    QCOMPARE(box.currentRow(), chain - 1);
    QCOMPARE(box.currentItem()->text(), QStringLiteral("big"));

    // Loaded marks the end of the filling: from here on the list is complete, however many turns
    // it took.
    QVERIFY(loaded.wait());
    QVERIFY(!box.isLoading());
    QCOMPARE(box.subfolders(), expected);
    QCOMPARE(box.count(), chain + expected.size());
    const QListWidgetItem *last = box.item(box.count() - 1);
    QCOMPARE(last->data(DirListBox::LevelRole).toInt(), chain);
    QCOMPARE(last->data(DirListBox::PathRole).toString(),
             QDir::toNativeSeparators(tempPath(QStringLiteral("big/sub4999"))));
    // Adding thousands of rows must not move the highlight from the open folder, nor send a second
    // Change or Loaded.
    QCOMPARE(box.currentRow(), chain - 1);
    QCOMPARE(change.count(), 1);
    QCOMPARE(loaded.count(), 1);

    // Opened from the list, a sub-folder is the new current folder.
    box.openRow(chain);
    // The first sub-folder is the link, and it is opened under its own path, not under that of
    // sub0001.
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("big/link"))));
    QCOMPARE(change.count(), 2);
}

void TestToolkit::folderNewerPathVoidsOlderRead()
{
    // Two folders too large to be read at once, each with its own sub-folders.
    for (const char *name : {"first", "second"}) {
        const QString folder = tempPath(QLatin1String(name));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/only-in-") + QLatin1String(name)));
        // Files count towards the size too: 2100 of them are enough to send the read to the
        // background, although there is one sub-folder to show.
        for (int i = 0; i < 2100; ++i)
            fixture::writeFile(folder + QStringLiteral("/f%1").arg(i), {});
    }
    DirListBox box;
    QSignalSpy loaded(&box, &DirListBox::Loaded);
    // Notes which sub-folders are in the list at the moment of each Loaded, so a late result from
    // an older folder would appear as an entry of its own.
    QStringList shownWhenLoaded;
    connect(&box, &DirListBox::Loaded, this, [&] { shownWhenLoaded.append(box.subfolders().join(QLatin1Char(','))); });

    // The first read is still on its way when the list moves on.
    QVERIFY(box.setPath(tempPath(QStringLiteral("first"))));
    QVERIFY(box.isLoading());
    QVERIFY(box.setPath(tempPath(QStringLiteral("second"))));
    QVERIFY(loaded.wait());
    // One entry, and it is that of the second folder: the first read sends no Loaded once it has
    // been replaced.
    QCOMPARE(shownWhenLoaded, QStringList{QStringLiteral("only-in-second")});
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("second"))));

    // A small folder is listed at once, and nothing older lands on it.
    makeEntries(tempPath(), {QStringLiteral("small/"), QStringLiteral("small/inside/")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("first"))));
    // The read of "first" is under way again and is dropped, this time for a folder small enough
    // to be listed before setPath returns.
    QVERIFY(box.setPath(tempPath(QStringLiteral("small"))));
    QVERIFY(!box.isLoading());
    QCOMPARE(box.subfolders(), QStringList{QStringLiteral("inside")});
    QVERIFY(box.setPath(tempPath(QStringLiteral("second"))));
    QVERIFY(loaded.wait());
    QCOMPARE(shownWhenLoaded.last(), QStringLiteral("only-in-second"));
    // The middle entry shows that a folder listed at once sends Loaded too. "first" was asked for
    // twice and is not among the three.
    QCOMPARE(shownWhenLoaded, (QStringList{QStringLiteral("only-in-second"), QStringLiteral("inside"),
                                           QStringLiteral("only-in-second")}));
}

// --- File list ------------------------------------------------------------

void TestToolkit::folderHidden_data()
{
    // Names hidden folders that are to show in "home" although the others stay hidden; the switch
    // for all hidden folders is tried both ways. A dot sorts before the letters, so hidden names
    // come first.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QStringList>("expected");
    // The home folder names .wine and .steam, and .deep, which lies deeper.
    QTest::newRow("the home folder's named hidden folders only")
        << "home" << false << QStringList{QStringLiteral(".steam"), QStringLiteral(".wine"), QStringLiteral("Games")};
    QTest::newRow("every hidden folder when shown") << "home" << true
                                                    << QStringList{QStringLiteral(".cache"), QStringLiteral(".steam"),
                                                                   QStringLiteral(".wine"), QStringLiteral("Games")};
    // ".deep" is on the list of names, but that list is for "home" and this folder is home/.cache,
    // so it stays hidden.
    QTest::newRow("names count in their own folder only")
        << "home/.cache" << false << QStringList{QStringLiteral("inside")};
    QTest::newRow("shown below too") << "home/.cache" << true
                                     << QStringList{QStringLiteral(".deep"), QStringLiteral("inside")};
    // Its ".wine" bears a name given for "home" and has to stay hidden here. The background read
    // has to follow the same rule as the direct one.
    QTest::newRow("a folder with many entries, read in the background")
        << "home/.cache/inside" << false << QStringList{QStringLiteral("sub")};
    QTest::newRow("the same, shown") << "home/.cache/inside" << true
                                     << QStringList{QStringLiteral(".wine"), QStringLiteral("sub")};
}

void TestToolkit::folderHidden()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hides a file by an attribute, not by a leading dot");
#endif
    QFETCH(QString, folder);
    QFETCH(bool, showHidden);
    QFETCH(QStringList, expected);
    // The hidden file .profile stands for what must not show even with hidden folders on: this
    // list holds folders only.
    makeEntries(tempPath(QString()),
                {QStringLiteral("home/.wine/"), QStringLiteral("home/.steam/"), QStringLiteral("home/.cache/.deep/"),
                 QStringLiteral("home/.cache/inside/sub/"), QStringLiteral("home/.cache/inside/.wine/"),
                 QStringLiteral("home/Games/"), QStringLiteral("home/.profile")});
    // More entries than a folder list reads on the window's thread.
    for (int i = 0; i < 2100; ++i)
        fixture::writeFile(tempPath(QStringLiteral("home/.cache/inside/f%1").arg(i)), {});
    DirListBox box;
    box.setHiddenShownIn(tempPath(QStringLiteral("home")),
                         {QStringLiteral(".wine"), QStringLiteral(".steam"), QStringLiteral(".deep")});
    box.setShowHidden(showHidden);
    // Made after the two settings above, so a reading of the first folder caused by them is not
    // counted.
    QSignalSpy loaded(&box, &DirListBox::Loaded);
    QVERIFY(box.setPath(tempPath(folder)));
    // A small folder sends Loaded within setPath, a large one later. Comparing the count suits
    // both, while wait would miss a signal that has already come.
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(box.subfolders(), expected);
    // The chain shows the current folder's own path, hidden folders and all.
    const QStringList parts = folder.split(QLatin1Char('/'));
    // The highlighted row is the open folder, the last of the chain.
    const int chain = box.currentRow();
    // The path's parts are matched to the end of the chain: for "home/.cache" the current row must
    // be .cache and the one above it home. An open hidden folder shows in the chain even when
    // hidden folders are switched off.
    for (int i = 0; i < parts.size(); ++i)
        QCOMPARE(box.item(chain - int(parts.size()) + 1 + i)->text(), parts.at(i));
}

void TestToolkit::folderHiddenToggle()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hides a file by an attribute, not by a leading dot");
#endif
    makeEntries(tempPath(), {QStringLiteral(".hidden/"), QStringLiteral("shown/")});
    QWidget window;
    auto *box = new DirListBox(&window);
    auto *beside = new QLineEdit(QStringLiteral("text"), &window);
    box->setGeometry(0, 0, 300, 300);
    beside->setGeometry(0, 310, 300, 30);
    window.show();
    // Key presses and shortcuts reach a widget's actions only in an active window, so it is not
    // enough for the window to be visible.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy change(box, &DirListBox::Change);

    // Off at first, in the list's context menu with its shortcut.
    auto *action = box->findChild<QAction *>(QStringLiteral("showHiddenFoldersAction"));
    QVERIFY(action);
    QVERIFY(box->actions().contains(action));
    // This policy makes the view build its context menu from its own actions, so adding the action
    // to the list is what puts it in the menu.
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
    QCOMPARE(box->subfolders(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("shown")}));
    // Has the effect of choosing the entry in the menu: the switch goes off, and the folder is
    // shown again without its hidden ones.
    action->trigger();
    QVERIFY(!box->showsHidden());
    QCOMPARE(box->subfolders(), QStringList{QStringLiteral("shown")});

    // The text field beside keeps its own Ctrl+H.
    beside->setFocus();
    QTRY_VERIFY(beside->hasFocus());
    // Puts the cursor at the end without selecting, so the key press finds the field in an
    // ordinary state of editing.
    beside->end(false);
    QTest::keyClick(beside, Qt::Key_H, Qt::ControlModifier);
    // The shortcut belongs to the list alone. If it held for the whole window, the list would have
    // switched here while the user was typing beside it.
    QVERIFY(!box->showsHidden());

    // Set by a call, the menu's check mark follows.
    box->setShowHidden(true);
    QVERIFY(action->isChecked());
    QCOMPARE(box->subfolders(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("shown")}));
    // Showing or hiding folders reads the open folder again but does not leave it, so none of the
    // switches above sent a Change.
    QCOMPARE(change.count(), 0);
}

void TestToolkit::folderReaderGivesEachListItsHidden()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hides a file by an attribute, not by a leading dot");
#endif
    // Two lists asking for one folder in the same turn share one pass.
    makeEntries(tempPath(), {QStringLiteral(".a/"), QStringLiteral(".b/"), QStringLiteral("c/"),
                             QStringLiteral(".d.bmp"), QStringLiteral("e.bmp")});
    // The reader is shared by the lists, and this pointer keeps it alive until the results are in.
    const std::shared_ptr<FolderReader> reader = FolderReader::shared();
    QList<FolderListing> listings(4);
    QList<FolderReader::Latest> latest;
    QList<quint64> tickets;
    // The reader tells every listener about each finished read, so a result is matched to its
    // request by the ticket that read gave back. Tickets of other readers' requests are passed
    // over.
    connect(reader.get(), &FolderReader::finished, this, [&](quint64 ticket, const FolderListing &listing) {
        const qsizetype index = tickets.indexOf(ticket);
        if (index >= 0)
            listings[index] = listing;
    });
    // One folder asked for in four ways: sub-folders with one hidden name let through, sub-folders
    // with all hidden ones, sub-folders with none, and files by a pattern. What one asks for must
    // not leak into another's answer.
    const QList<FolderRequest> requests{
        {tempPath(), true, {}, {false, {QStringLiteral(".b")}}},
        {tempPath(), true, {}, {true, {}}},
        {tempPath(), true, {}, {}},
        {tempPath(), false, {QStringLiteral("*.bmp")}, {true, {}}},
    };
    for (const FolderRequest &request : requests) {
        // Each request brings a counter of its own, so the four stand as separate callers and none
        // replaces another.
        latest.append(std::make_shared<std::atomic<quint64>>(0));
        tickets.append(reader->read(request, latest.last()));
    }
    // Every one of the four expected listings has at least one name, so a listing that is empty in
    // both parts has not arrived yet.
    QTRY_VERIFY(std::all_of(listings.cbegin(), listings.cend(), [](const FolderListing &listing) {
        return !listing.subfolders.isEmpty() || !listing.files.isEmpty();
    }));
    QCOMPARE(listings.at(0).subfolders, (QStringList{QStringLiteral(".b"), QStringLiteral("c")}));
    QCOMPARE(listings.at(1).subfolders, (QStringList{QStringLiteral(".a"), QStringLiteral(".b"), QStringLiteral("c")}));
    QCOMPARE(listings.at(2).subfolders, QStringList{QStringLiteral("c")});
    // Hidden files are never listed.
    QCOMPARE(listings.at(3).subfolders, QStringList());
    // ".d.bmp" fits the pattern and the request shows hidden entries, yet it is left out: that
    // switch is for folders.
    QCOMPARE(listings.at(3).files, QStringList{QStringLiteral("e.bmp")});
}

void TestToolkit::folderReopened_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click on the open folder") << "dclick";
    QTest::newRow("Return on the open folder") << "return";
    QTest::newRow("F5") << "f5";
}

void TestToolkit::folderReopened()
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
    // Made after the list was filled, so it can appear only if the folder is read again.
    makeEntries(tempPath(QStringLiteral("A")), {QStringLiteral("new/")});

    const int open = box.currentRow();
    QCOMPARE(box.item(open)->text(), QStringLiteral("A"));
    if (how == QLatin1String("dclick"))
        doubleClick(box.viewport(), box.visualItemRect(box.item(open)).center());
    else
        QTest::keyClick(&box, how == QLatin1String("f5") ? Qt::Key_F5 : Qt::Key_Return);
    // Opening the folder that is open already is told by Reopened and not by Change, so a receiver
    // can read its own list again without treating it as a move.
    QCOMPARE(reopened.count(), 1);
    QCOMPARE(change.count(), 0);
    // Sorted in before "old", and the highlight stays on the open folder, whose row does not
    // depend on what is inside it.
    QCOMPARE(box.subfolders(), (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
    QCOMPARE(box.currentRow(), open);

    // Gone meanwhile, it is said to fail as any folder that cannot be opened.
    QSignalSpy failed(&box, &DirListBox::OpenFailed);
    QVERIFY(QDir(tempPath(QStringLiteral("A"))).removeRecursively());
    QTest::keyClick(&box, Qt::Key_F5);
    QCOMPARE(failed.count(), 1);
    // A failed attempt sends OpenFailed instead of Reopened, so the count stays at one.
    QCOMPARE(reopened.count(), 1);
}

void TestToolkit::fileFilter_data()
{
    // Each row gives the pattern, what is made in the folder, and the names to be listed in their
    // order.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    const QString bmp = QStringLiteral("*.bmp");
    QTest::newRow("extension in any case")
        << bmp
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp"),
                       QStringLiteral("d.txt"), QStringLiteral("e.bmP")}
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp"),
                       QStringLiteral("e.bmP")};
    QTest::newRow("pattern in capitals") << "*.BMP"
                                         << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.Bmp"),
                                                        QStringLiteral("c.png")}
                                         << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.Bmp")};
    // The name fits the pattern, but it is a folder.
    QTest::newRow("folder named like a picture")
        << bmp << QStringList{QStringLiteral("x.bmp/"), QStringLiteral("y.bmp")}
        << QStringList{QStringLiteral("y.bmp")};
    // The pattern has to cover the whole name: "x.bmp.txt" goes on after the match, "x.bm" stops
    // short and "xbmp" lacks the dot.
    QTest::newRow("longer or later extensions")
        << bmp
        << QStringList{QStringLiteral("x.bmpx"), QStringLiteral("x.bmp.txt"), QStringLiteral("xbmp"),
                       QStringLiteral("x.bmp"), QStringLiteral("x.bm")}
        << QStringList{QStringLiteral("x.bmp")};
    QTest::newRow("names without extension")
        << bmp << QStringList{QStringLiteral("README"), QStringLiteral("bmp"), QStringLiteral("pic.bmp")}
        << QStringList{QStringLiteral("pic.bmp")};
    // The star may stand for nothing, so ".bmp" would fit the pattern; the leading dot keeps it
    // out.
    QTest::newRow("hidden files left out")
        << bmp << QStringList{QStringLiteral(".hidden.bmp"), QStringLiteral(".bmp"), QStringLiteral("shown.bmp")}
        << QStringList{QStringLiteral("shown.bmp")};
    // A link is judged by what it leads to. "dangling.bmp" leads nowhere and "dir.bmp" to a
    // folder, so neither is a file to list.
    QTest::newRow("links to files, not to folders or nothing")
        << bmp
        << QStringList{QStringLiteral("real.bmp"), QStringLiteral("link.bmp->real.bmp"),
                       QStringLiteral("dangling.bmp->missing.bmp"), QStringLiteral("sub/"),
                       QStringLiteral("dir.bmp->sub/")}
        << QStringList{QStringLiteral("link.bmp"), QStringLiteral("real.bmp")};
    // Patterns are separated by semicolons and the space after one is ignored. The empty parts at
    // the end add nothing; were they taken as an empty pattern, which lists all files, c.jpg would
    // appear.
    QTest::newRow("several patterns") << "*.bmp; *.PNG;;"
                                      << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.png"),
                                                     QStringLiteral("c.jpg"), QStringLiteral("d.Png")}
                                      << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.png"),
                                                     QStringLiteral("d.Png")};
    // The question mark stands for exactly one character: "h_12.bmp" has two in that place and
    // "h_.bmp" none.
    QTest::newRow("question mark") << "h_?.bmp"
                                   << QStringList{QStringLiteral("h_1.bmp"), QStringLiteral("h_12.bmp"),
                                                  QStringLiteral("h_.bmp")}
                                   << QStringList{QStringLiteral("h_1.bmp")};
    QTest::newRow("empty pattern lists all files")
        << "" << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b"), QStringLiteral("sub/")}
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b")};
    QTest::newRow("empty folder") << bmp << QStringList{QStringLiteral("sub/")} << QStringList{};
    // Names compare by character, so 10 comes before 9. The underscore lies between the capitals
    // and the small letters and comes first here, so letters are folded to small ones. Names equal
    // but for case keep the capital first: A, then a. The row needs a file system that tells A.bmp
    // from a.bmp.
    QTest::newRow("sorted without regard to case")
        << bmp << QStringList{QStringLiteral("b.bmp"),  QStringLiteral("a.bmp"),  QStringLiteral("C.bmp"),
                              QStringLiteral("A.bmp"),  QStringLiteral("_x.bmp"), QStringLiteral("9.bmp"),
                              QStringLiteral("10.bmp"), QStringLiteral("B.bmp")}
        << QStringList{QStringLiteral("10.bmp"), QStringLiteral("9.bmp"), QStringLiteral("_x.bmp"),
                       QStringLiteral("A.bmp"),  QStringLiteral("a.bmp"), QStringLiteral("B.bmp"),
                       QStringLiteral("b.bmp"),  QStringLiteral("C.bmp")};
    // Folded as QString::compare folds without regard to case: the Kelvin
    // sign after the k it folds to, ß after ss, a letter beyond the 16-bit
    // range by its folded form and before a full-width letter.
    QTest::newRow("sorted by folded letters beyond ASCII")
        << bmp
        << QStringList{QStringLiteral("Zebra.bmp"),
                       QStringLiteral("\u00e4rger.bmp"),
                       QStringLiteral("\u00c4rger.bmp"),
                       QStringLiteral("apple.bmp"),
                       QStringLiteral("\u00c9clair.bmp"),
                       QStringLiteral("\u00e9clair.bmp"),
                       QStringLiteral("\U00010400x.bmp"),
                       QStringLiteral("\U00010428a.bmp"),
                       QStringLiteral("\uff21.bmp"),
                       QStringLiteral("Stra\u00dfe.bmp"),
                       QStringLiteral("STRASSE.bmp"),
                       QStringLiteral("\u212a.bmp"),
                       QStringLiteral("k.bmp")}
        << QStringList{QStringLiteral("apple.bmp"),       QStringLiteral("k.bmp"),
                       QStringLiteral("\u212a.bmp"),      QStringLiteral("STRASSE.bmp"),
                       QStringLiteral("Stra\u00dfe.bmp"), QStringLiteral("Zebra.bmp"),
                       QStringLiteral("\u00c4rger.bmp"),  QStringLiteral("\u00e4rger.bmp"),
                       QStringLiteral("\u00c9clair.bmp"), QStringLiteral("\u00e9clair.bmp"),
                       QStringLiteral("\U00010428a.bmp"), QStringLiteral("\U00010400x.bmp"),
                       QStringLiteral("\uff21.bmp")};
}

void TestToolkit::fileFilter()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    // A folder apart from the one the list opens on, so the names can only come from the setPath
    // below.
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("pics")));
    makeEntries(tempPath(QStringLiteral("pics")), entries);

    FileListBox box;
    box.setPattern(pattern);
    QCOMPARE(box.pattern(), pattern);
    // The read begun when the list was built may still be on its way. Being replaced by the
    // setPath below, it sends no Loaded, so the one awaited is that of "pics".
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    box.setPath(tempPath(QStringLiteral("pics")));
    // Even a tiny folder is read in the background here, unlike in the folder list, which shows a
    // small one at once.
    QVERIFY(box.isLoading());
    QVERIFY(loaded.wait());
    QVERIFY(!box.isLoading());
    QCOMPARE(box.fileNames(), expected);
    // The view's own model has to hold the same number of rows as the names reported.
    QCOMPARE(box.model()->rowCount(), expected.size());
}

void TestToolkit::fileClick()
{
    makeEntries(tempPath(),
                {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp"), QStringLiteral("d.txt")});
    FileListBox box;
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    QSignalSpy click(&box, &FileListBox::Click);
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The keys below go to the widget with the focus, which a window has only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY(box.hasFocus());
    // A view taking the focus with names in it makes the first one current,
    // unselected; read the folder again with the focus already in, so that
    // the first Down starts from no row whichever came first.
    box.refresh();
    QTRY_VERIFY(!box.isLoading());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    // Names in the list do not mean a selection; until the user picks one, fileName is empty.
    QCOMPARE(box.fileName(), QString());

    QTest::keyClick(&box, Qt::Key_Down);
    // A selection made with the keys counts as a Click, just as one made with the mouse.
    QCOMPARE(click.count(), 1);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(click.count(), 2);
    QCOMPARE(box.fileName(), QStringLiteral("b.bmp"));

    const QRect third = box.visualRect(box.model()->index(2, 0));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(click.count(), 3);
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));

    QVERIFY(box.selectFileName(QStringLiteral("a.bmp")));
    // Selecting by name from code sends Click too, so callers need not tell it apart from a user's
    // pick.
    QCOMPARE(click.count(), 4);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));
    // The file exists, but the pattern keeps it out of the list. The call gives false and the old
    // selection stays, without a signal.
    QVERIFY(!box.selectFileName(QStringLiteral("d.txt")));
    QCOMPARE(click.count(), 4);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));

    // A refill clears the selection without a Click.
    loaded.clear();
    box.refresh();
    // The selection goes as soon as the refresh is asked for, before the folder has been read.
    // readAgain differs in this: it keeps names and selection meanwhile.
    QCOMPARE(box.fileName(), QString());
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileName(), QString());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    // A new pattern reads the folder again by itself; no refresh is needed.
    box.setPattern(QStringLiteral("*.txt"));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), QStringList{QStringLiteral("d.txt")});
    QCOMPARE(click.count(), 4);
}

void TestToolkit::fileKeysFromNothingSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // With no row selected there is no place to move from, so every key but End leads to the first
    // name, Up and PageUp included.
    QTest::newRow("Down") << int(Qt::Key_Down) << "a.bmp";
    QTest::newRow("Up") << int(Qt::Key_Up) << "a.bmp";
    QTest::newRow("Home") << int(Qt::Key_Home) << "a.bmp";
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << "a.bmp";
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << "a.bmp";
    QTest::newRow("End") << int(Qt::Key_End) << "c.bmp";
}

void TestToolkit::fileKeysFromNothingSelected()
{
    // The list is tabbed into after its names have come: the first key
    // selects from before the first row.
    QFETCH(int, key);
    QFETCH(QString, expected);
    makeEntries(tempPath(), {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")});
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *box = new FileListBox(&window);
    box->setGeometry(0, 40, 300, 300);
    box->setPattern(QStringLiteral("*.bmp"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Keeps the focus away from the list while its names arrive. A view that gets the focus with
    // names in it behaves otherwise than one that is filled while it has the focus, and this test
    // is for the first case.
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTRY_COMPARE(box->fileNames().size(), 3);
    QSignalSpy click(box, &FileListBox::Click);

    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    // Tabbing in may make a row current inside the view, but it must not select a file or send a
    // Click.
    QCOMPARE(box->fileName(), QString());
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->fileName(), expected);
    QCOMPARE(click.count(), 1);
    // From there on the keys move as usual.
    QTest::keyClick(box, key == Qt::Key_End ? Qt::Key_Up : Qt::Key_Down);
    // Both ways lead to the middle name: one Up from c.bmp after End, one Down from a.bmp after
    // the other keys.
    QCOMPARE(box->fileName(), QStringLiteral("b.bmp"));
    QCOMPARE(click.count(), 2);
}

void TestToolkit::fileReadAgain()
{
    makeEntries(tempPath(), {QStringLiteral("a.bmp"), QStringLiteral("c.bmp")});
    FileListBox box;
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(!box.isLoading());
    QVERIFY(box.selectFileName(QStringLiteral("c.bmp")));
    QSignalSpy click(&box, &FileListBox::Click);
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    // Falls between the two names shown, so c.bmp moves from row 1 to row 2 when the folder is
    // read again.
    makeEntries(tempPath(), {QStringLiteral("b.bmp")});

    // The names stay while the folder is read again; the one selected stays
    // selected after, without a Click.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_F5);
    // F5 starts the read, and until it is done the old names and the selection remain in view.
    QVERIFY(box.isLoading());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("c.bmp")}));
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));
    // The selection follows the name and not the row; kept by row it would now be on b.bmp.
    QCOMPARE(box.currentIndex().row(), 2);
    QCOMPARE(click.count(), 0);

    // A selected file gone meanwhile leaves nothing selected.
    QVERIFY(QFile::remove(tempPath(QStringLiteral("c.bmp"))));
    box.readAgain();
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}));
    QCOMPARE(box.fileName(), QString());

    // A folder gone meanwhile empties the list and says why.
    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    box.setPath(tempPath(QStringLiteral("sub")));
    // The first setPath may or may not have found the folder missing. It is replaced by the
    // second, so its outcome is not reported and the spy stays empty until the folder is removed.
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("sub")));
    box.setPath(tempPath(QStringLiteral("sub")));
    QVERIFY(loaded.wait());
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("sub")));
    box.readAgain();
    QVERIFY(failed.wait());
    // A failed read does not keep the old names, even though readAgain leaves them in place while
    // it is reading.
    QCOMPARE(box.fileNames(), QStringList());
}

void TestToolkit::fileSuperseded()
{
    makeEntries(tempPath(), {QStringLiteral("old/"), QStringLiteral("old/stale.bmp"), QStringLiteral("new/"),
                             QStringLiteral("new/fresh.bmp")});
    FileListBox box;
    // Lets the read begun by the constructor finish before the signals are counted.
    QTRY_VERIFY(!box.isLoading());
    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    // Keeps what the list holds at each Loaded, so both the number of signals and the folder
    // behind each can be checked.
    QStringList shownWhenLoaded;
    connect(&box, &FileListBox::Loaded, this, [&] { shownWhenLoaded.append(box.fileNames().join(QLatin1Char(','))); });

    // Each read is queued before the first is back; only the last counts.
    box.setPath(tempPath(QStringLiteral("old")));
    box.setPath(tempPath(QStringLiteral("missing")));
    box.setPath(tempPath(QStringLiteral("new")));
    QTRY_VERIFY(!shownWhenLoaded.isEmpty());
    // Three reads are asked for and one is told of. The names of "old" never show.
    QCOMPARE(shownWhenLoaded, QStringList{QStringLiteral("fresh.bmp")});
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("new"))));
    QVERIFY(!box.isLoading());

    // Anything still on its way for the older folders is dropped.
    box.setPath(tempPath(QStringLiteral("new")));
    QTRY_COMPARE(shownWhenLoaded.size(), 2);
    QCOMPARE(shownWhenLoaded.last(), QStringLiteral("fresh.bmp"));
    // "missing" could not be read, but it had been replaced by then, so its failure is not
    // reported either.
    QCOMPARE(failed.count(), 0);
}

void TestToolkit::fileLoadFailed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nowhere"
                             << "it does not exist";
    QTest::newRow("a file") << "pics/a.bmp"
                            << "it is not a folder";
    // The path is the one already shown, so setPath has to go to the disk even when the path stays
    // the same.
    QTest::newRow("vanished after listing") << "pics"
                                            << "it does not exist";
}

void TestToolkit::fileLoadFailed()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    makeEntries(tempPath(), {QStringLiteral("pics/"), QStringLiteral("pics/a.bmp")});
    FileListBox box;
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    box.setPath(tempPath(QStringLiteral("pics")));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), QStringList{QStringLiteral("a.bmp")});
    QVERIFY(box.selectFileName(QStringLiteral("a.bmp")));
    // currentDataTag gives a plain character pointer. Comparing it with a QByteArray compares the
    // text; two pointers would be compared by address.
    if (QTest::currentDataTag() == QByteArray("vanished after listing"))
        QVERIFY(QDir(tempPath(QStringLiteral("pics"))).removeRecursively());

    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    QSignalSpy click(&box, &FileListBox::Click);
    // The first load has been noted by this spy; it is emptied so that the count at the end speaks
    // of the failed read alone.
    loaded.clear();
    box.setPath(tempPath(target));
    QVERIFY(failed.wait());
    const QString message = failed.first().first().toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(tempPath(target))), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Unlike the folder list, which keeps its rows when a path is refused, the file list is
    // emptied: the path has been taken and nothing can be shown for it.
    QCOMPARE(box.fileNames(), QStringList());
    QCOMPARE(box.fileName(), QString());
    QVERIFY(!box.isLoading());
    // A read ends in either Loaded or LoadFailed, not both, and losing the selection sends no
    // Click.
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(click.count(), 0);
}

void TestToolkit::fileHugeFolderKeepsWindowLive()
{
    constexpr int kFiles = 100000;
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("huge")));
    // Even numbers get "bmp" and odd ones "BMP", from pic000000.bmp to pic099999.BMP. The pattern
    // has to match both, and the sort must not part them.
    for (int i = 0; i < kFiles; ++i) {
        QFile file(
            tempPath(QStringLiteral("huge/"))
            + QStringLiteral("pic%1.%2").arg(i, 6, 10, QLatin1Char('0')).arg(QLatin1String(i % 2 ? "BMP" : "bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // One file that does not fit, so the count at the end also shows that the pattern was applied.
    fixture::writeFile(tempPath(QStringLiteral("huge/notes.txt")), {});

    FileListBox box;
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The constructor's own read is finished first, so that Loaded below belongs to the large
    // folder.
    QTRY_VERIFY(!box.isLoading());

    // The largest gap between ticks of a 5 ms timer is how long the
    // window's thread was held up.
    QTimer ticker;
    ticker.setInterval(5);
    QElapsedTimer sinceTick;
    qint64 largestGap = 0;
    int ticks = 0;
    connect(&ticker, &QTimer::timeout, this, [&] {
        // restart gives the time since the last tick and starts again from now, so each call
        // measures one gap.
        largestGap = std::max(largestGap, sinceTick.restart());
        ++ticks;
    });
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    QElapsedTimer total;
    total.start();
    // Started before setPath, so the first gap takes in any time spent in that call.
    sinceTick.start();
    ticker.start();
    box.setPath(tempPath(QStringLiteral("huge")));
    // The folder is read elsewhere: setPath returns at once, and the
    // window's thread goes on serving its timer until the list arrives.
    QVERIFY(box.isLoading());
    QCOMPARE(loaded.count(), 0);
    int ticksWhileLoading = 0;
    // Counts the ticks that fall within the read. If the folder were read on the window's thread,
    // the timer could not fire before the read was over, and the count would stay at zero.
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (box.isLoading())
            ++ticksWhileLoading;
    });
    // Listing this many files can take longer than the usual limit of a waiting check, so up to a
    // minute is allowed.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QVERIFY(ticksWhileLoading > 0);
    // A few more ticks take in the view's layout and painting of the list.
    ticks = 0;
    // Polling runs the event loop, and each tick needs a turn of it, so pending layout and
    // painting get their time and enter the largest gap.
    QTRY_VERIFY(ticks >= 5);
    // Stopped before the figures are reported, so they no longer change.
    ticker.stop();

    QCOMPARE(box.fileNames().size(), kFiles);
    QCOMPARE(box.fileNames().first(), QStringLiteral("pic000000.bmp"));
    // With six digits, 99999 is written 099999; the number is odd, hence the capitals.
    QCOMPARE(box.fileNames().last(), QStringLiteral("pic099999.BMP"));
    qInfo("%d files listed in %lld ms; the window's thread was held up %lld ms at most", kFiles, total.elapsed(),
          largestGap);
    // How long it was held up is a figure for the benchmarks, not a test.
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
