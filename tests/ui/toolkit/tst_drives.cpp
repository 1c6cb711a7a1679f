/*
 * Checks the rules that turn mounted volumes into drives and that find the drive a path lies on.
 * Two data-driven tests hand made-up volumes or drive lists to RealDrives and DriveOfAmong and
 * compare the answer with the expected column. Two more ask the running system, one on Linux and
 * one on Windows, and skip themselves elsewhere. Since the machine's real drives aren't known
 * beforehand, those two check properties of the result and mount or define a drive of their own to
 * look for.
 */
#include "drivecatalog.h"
#include "drives.h"

#include "currentfoldertest.h"
#include "tempdrive.h"
#include "tempmount.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTest>

using namespace vantori;

// Lets the list travel through Qt's meta-type system as a column of a test table. The macro
// specialises a Qt template, so it has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(QList<vantori::MountedVolume>)

// Which mount points are drives, and which drive holds a path.
class TestDrives : public CurrentFolderTest
{
    Q_OBJECT

private slots:
    void realDrives_data();
    void realDrives();
    void availableDrivesOnThisMachine();
    void driveLettersOnThisMachine();
    void driveOfAmong_data();
    void driveOfAmong();
};

// Each volume is written as its mount point, its file system type and whether it is usable. Rows
// that don't mount the root still expect it first.
void TestDrives::realDrives_data()
{
    using Volume = MountedVolume;
    QTest::addColumn<QList<Volume>>("volumes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing mounted still lists the root") << QList<Volume>{} << QStringList{QStringLiteral("/")};
    QTest::newRow("root on an overlay") << QList<Volume>{{QStringLiteral("/"), "overlay", true}}
                                        << QStringList{QStringLiteral("/")};
    // Of eight volumes only two are drives; all eight are usable, so the type alone has to rule
    // out the other six.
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
    // Five volumes give four drives: /mnt/z comes twice, and the root moves from fourth place to
    // first. The others follow by path.
    QTest::newRow("sorted after the root, once each")
        << QList<Volume>{{QStringLiteral("/mnt/z"), "ext4", true},
                         {QStringLiteral("/media/usb"), "vfat", true},
                         {QStringLiteral("/mnt/z"), "ext4", true},
                         {QStringLiteral("/"), "btrfs", true},
                         {QStringLiteral("/boot/efi"), "vfat", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/boot/efi"), QStringLiteral("/media/usb"),
                       QStringLiteral("/mnt/z")};
    // Both volumes are nfs, so only the usable flag tells them apart.
    QTest::newRow("unusable volume left out")
        << QList<Volume>{{QStringLiteral("/mnt/gone"), "nfs", false}, {QStringLiteral("/mnt/here"), "nfs", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/here")};
    QTest::newRow("volume without a type left out")
        << QList<Volume>{{QStringLiteral("/mnt/odd"), "", true}} << QStringList{QStringLiteral("/")};
    // The two spellings count as one drive only if the separator is dropped before duplicates are
    // looked for.
    QTest::newRow("trailing separator cleaned")
        << QList<Volume>{{QStringLiteral("/mnt/usb/"), "vfat", true}, {QStringLiteral("/mnt/usb"), "vfat", true}}
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb")};
}

void TestDrives::realDrives()
{
    QFETCH(QList<MountedVolume>, volumes);
    QFETCH(QStringList, expected);
    QCOMPARE(RealDrives(volumes), expected);
}

void TestDrives::availableDrivesOnThisMachine()
{
#ifndef Q_OS_LINUX
    QSKIP("drives are mount points only on Linux");
#endif
    // A tmpfs of our own must not show up as a drive.
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("ram")));
    // Stays mounted until the function ends, so it is there while the drives are read. Where
    // mounting fails, only the check for this folder is left out.
    const TempMount mount(tempPath(QStringLiteral("ram")), qint64(1024) * 1024);

    const QStringList drives = AvailableDrives();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first(), QStringLiteral("/"));
    QCOMPARE(QSet<QString>(drives.cbegin(), drives.cend()).size(), drives.size());
    // The root is passed over because it is listed whatever its file system, an overlay for
    // instance.
    for (const QString &drive : drives.mid(1)) {
        QVERIFY2(!IsPseudoFileSystem(QStorageInfo(drive).fileSystemType()), qPrintable(drive));
        QVERIFY(QFileInfo(drive).isDir());
    }
    if (mount.isMounted())
        QVERIFY(!drives.contains(tempPath(QStringLiteral("ram"))));

    const QString drive = DriveOf(tempPath());
    QVERIFY(drives.contains(drive));
    // The separator keeps /mnt/usb from matching /mnt/usb2. The root needs its own case, as adding
    // one would give "//".
    QVERIFY(drive == QLatin1String("/") || tempPath().startsWith(drive + QLatin1Char('/')));
}

// On Windows the drives are every letter the system has, in order: C:, a
// letter defined while the program runs, and under Wine each letter of the
// prefix's dosdevices folder (Z: among them, and any the test run added).
void TestDrives::driveLettersOnThisMachine()
{
#ifndef Q_OS_WIN
    QSKIP("drive letters are Windows's; here the drives are mount points");
#endif
    // Defined before the drives are read, so that its letter has to be among them.
    const TempDrive plugged(tempPath());
    QVERIFY2(!plugged.letter().isEmpty(), qPrintable(plugged.error()));

    const QStringList drives = DriveCatalog::readDrives();
    QCOMPARE(drives, SystemDriveLetters());
    QVERIFY2(drives.contains(QStringLiteral("C:")), qPrintable(drives.join(QLatin1Char(' '))));
    QVERIFY2(drives.contains(plugged.letter()),
             qPrintable(plugged.letter() + QStringLiteral(" is not among ") + drives.join(QLatin1Char(' '))));
    // With no prefix letters the loop checks nothing, and Z: isn't asked for either.
    const QStringList prefixLetters = WinePrefixDriveLetters();
    for (const QString &letter : prefixLetters)
        QVERIFY2(drives.contains(letter), qPrintable(letter + QStringLiteral(" of the Wine prefix is not among ")
                                                     + drives.join(QLatin1Char(' '))));
    if (!prefixLetters.isEmpty())
        QVERIFY(drives.contains(QStringLiteral("Z:")));
    QVERIFY(drives.contains(DriveOf(tempPath())));
}

void TestDrives::driveOfAmong_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("expected");

    const QStringList usb{QStringLiteral("/"), QStringLiteral("/mnt/usb")};
    QTest::newRow("on the root") << "/home/player/tribes" << usb << "/";
    QTest::newRow("the root itself") << "/" << usb << "/";
    QTest::newRow("below a mount point") << "/mnt/usb/games/tribes/base" << usb << "/mnt/usb";
    QTest::newRow("the mount point itself") << "/mnt/usb" << usb << "/mnt/usb";
    QTest::newRow("trailing separator") << "/mnt/usb/" << usb << "/mnt/usb";
    // The path starts with the text /mnt/usb but lies in a different folder, so whole path
    // components must match.
    QTest::newRow("name sharing the prefix") << "/mnt/usb2/base" << usb << "/";
    QTest::newRow("parent of the mount point") << "/mnt" << usb << "/";
    // Resolves to /mnt/disk/base, which only the root holds, though the raw text begins with
    // /mnt/usb/.
    QTest::newRow("dot-dot climbs out") << "/mnt/usb/../disk/base" << usb << "/";
    // The inner mount is listed before the outer one, so neither the last match nor the list's
    // order may decide, only the longer path.
    QTest::newRow("nested mounts, deepest wins")
        << "/mnt/usb/inner/base"
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb/inner"), QStringLiteral("/mnt/usb")}
        << "/mnt/usb/inner";
    // The inner mount is the longest entry here but doesn't hold the path, so length counts only
    // among drives that match.
    QTest::newRow("nested mounts, outer one")
        << "/mnt/usb/outer"
        << QStringList{QStringLiteral("/"), QStringLiteral("/mnt/usb"), QStringLiteral("/mnt/usb/inner")} << "/mnt/usb";
}

void TestDrives::driveOfAmong()
{
    QFETCH(QString, path);
    QFETCH(QStringList, drives);
    QFETCH(QString, expected);
    QCOMPARE(DriveOfAmong(path, drives), expected);
}

QTEST_MAIN(TestDrives)
#include "tst_drives.moc"
