#include "drivelistbox.h"
#include "drives.h"

#include "currentfoldertest.h"
#include "tempdrive.h"
#include "tempmount.h"

#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>

using namespace vantori;

namespace {

QStringList labelsOf(const DriveListBox &box)
{
    QStringList labels;
    for (int row = 0; row < box.count(); ++row)
        labels.append(box.itemText(row));
    return labels;
}

} // namespace

// The drive list: where it starts, when it says the drive changed, how it
// follows drives coming and going, and the extra drives it offers.
class TestDriveListBox : public CurrentFolderTest
{
    Q_OBJECT

private slots:
    void startAtCurrentFolder();
    void driveChangeSignals();
    void drivesFollowTheMountTable();
    void driveLettersComeAndGo();
    void driveExtraDrives();
    void driveFollowsFolder_data();
    void driveFollowsFolder();
};

void TestDriveListBox::startAtCurrentFolder()
{
    DriveListBox drives;
    QCOMPARE(drives.drive(), DriveOf(tempPath()));
}

void TestDriveListBox::driveChangeSignals()
{
#ifndef Q_OS_LINUX
    QSKIP("drive names below are Linux mount points");
#endif
    DriveListBox box;
    QSignalSpy change(&box, &DriveListBox::Change);
    const QString other = tempPath(QStringLiteral("elsewhere"));

    box.setDriveQuietly(other);
    QCOMPARE(box.drive(), other);
    QCOMPARE(box.currentText(), other);
    QCOMPARE(change.count(), 0);

    box.setDrive(QStringLiteral("/"));
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 1);

    box.setDrive(QStringLiteral("/"));
    QCOMPARE(change.count(), 1);

    box.setDrive(other + QLatin1Char('/'));
    QCOMPARE(box.drive(), other);
    QCOMPARE(change.count(), 2);
    QCOMPARE(box.findText(other), box.currentIndex());
    QCOMPARE(box.itemText(0), QStringLiteral("/"));

    // A pick in the list, as the user makes it.
    box.setCurrentIndex(0);
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 3);

    box.refresh();
    QCOMPARE(box.drive(), QStringLiteral("/"));
    QCOMPARE(change.count(), 3);
}

void TestDriveListBox::drivesFollowTheMountTable()
{
#ifndef Q_OS_LINUX
    QSKIP("the drives are watched through Linux's mount table");
#endif
    if (IsPseudoFileSystem(QStorageInfo(tempPath()).fileSystemType()))
        QSKIP("the temporary folder lies on a file system the drive list leaves out");
    makeEntries(tempPath(), {QStringLiteral("disk/"), QStringLiteral("disk/games/"), QStringLiteral("plug/")});
    const QString plugged = tempPath(QStringLiteral("plug"));
    DriveListBox box;
    const QString before = box.drive();
    QCOMPARE(box.findText(plugged), -1);
    {
        // A bound folder is listed as a mount of the disk's own file system,
        // as a stick's would be.
        const TempMount mount(plugged, TempMount::Bind{tempPath(QStringLiteral("disk"))});
        if (!mount.isMounted())
            QSKIP(qPrintable(mount.error()));
        // Nobody opens the list: it follows the system's table by itself.
        QTRY_VERIFY(box.findText(plugged) >= 0);
        QCOMPARE(DriveOf(plugged + QStringLiteral("/games")), plugged);
        QCOMPARE(box.drive(), before);
        QCOMPARE(box.currentText(), before);
    }
    QTRY_COMPARE(box.findText(plugged), -1);
    QCOMPARE(DriveOf(plugged), DriveOf(tempPath()));
    QCOMPARE(box.drive(), before);
}

// A drive letter that comes while the program runs is in the list once it
// is opened again, and gone once the letter is; the drive shown stays.
void TestDriveListBox::driveLettersComeAndGo()
{
#ifndef Q_OS_WIN
    QSKIP("drive letters are Windows's");
#endif
    makeEntries(tempPath(), {QStringLiteral("stick/")});
    DriveListBox box;
    const QString before = box.drive();
    TempDrive plugged(tempPath(QStringLiteral("stick")));
    QVERIFY2(!plugged.letter().isEmpty(), qPrintable(plugged.error()));
    const QString letter = plugged.letter();
    QCOMPARE(box.findText(letter), -1);

    box.refresh();
    QTRY_VERIFY2(box.findText(letter) >= 0,
                 qPrintable(letter + QStringLiteral(" is not listed: ") + labelsOf(box).join(QLatin1Char(' '))));
    QCOMPARE(labelsOf(box), SystemDriveLetters());
    QCOMPARE(box.drive(), before);

    plugged.remove();
    box.refresh();
    QTRY_COMPARE(box.findText(letter), -1);
    QCOMPARE(box.drive(), before);
}

void TestDriveListBox::driveExtraDrives()
{
#ifndef Q_OS_LINUX
    QSKIP("extra drives are offered on Linux");
#endif
    makeEntries(tempPath(), {QStringLiteral("home/.wine/drive_c/Dynamix/")});
    const QString home = tempPath(QStringLiteral("home"));
    const QString driveC = tempPath(QStringLiteral("home/.wine/drive_c"));
    DriveListBox box;
    QSignalSpy change(&box, &DriveListBox::Change);
    const QString before = box.drive();
    const QStringList drives = labelsOf(box);
    QCOMPARE(drives, AvailableDrives());
    const QStringList extraLabels{QStringLiteral("Home (~)"), QStringLiteral("C: (~/.wine)")};

    // After the drives, in the order given; one that is a drive already, or
    // given twice, is listed once.
    box.setExtraDrives({{QStringLiteral("Home (~)"), home, QStringLiteral("the home folder")},
                        {QStringLiteral("C: (~/.wine)"), driveC + QLatin1Char('/'), driveC},
                        {QStringLiteral("the root again"), QStringLiteral("/"), {}},
                        {QStringLiteral("home again"), home, {}}});
    QCOMPARE(labelsOf(box), drives + extraLabels);
    QCOMPARE(box.drive(), before);
    QCOMPARE(change.count(), 0);
    QVERIFY(!box.isExtraDrive());

    // A pick in the list, as the user makes it.
    box.setCurrentIndex(box.findText(QStringLiteral("C: (~/.wine)")));
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.drive(), driveC);
    QVERIFY(box.isExtraDrive());
    QCOMPARE(box.toolTip(), driveC);
    QCOMPARE(box.itemData(box.currentIndex(), Qt::ToolTipRole).toString(), driveC);

    // The drives read again keep the extra drives after them, and the pick.
    box.refresh();
    QCOMPARE(labelsOf(box), drives + extraLabels);
    QCOMPARE(box.drive(), driveC);
    QCOMPARE(change.count(), 1);

    box.setDrive(QStringLiteral("/"));
    QCOMPARE(change.count(), 2);
    QVERIFY(!box.isExtraDrive());
    box.setDrive(home + QLatin1Char('/'));
    QCOMPARE(change.count(), 3);
    QCOMPARE(box.currentText(), QStringLiteral("Home (~)"));

    // Taken away, the current one stays as a drive.
    box.setExtraDrives({});
    QCOMPARE(labelsOf(box), drives + QStringList{home});
    QCOMPARE(box.drive(), home);
    QCOMPARE(change.count(), 3);
}

void TestDriveListBox::driveFollowsFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected"); // the label, empty for the temporary folder's drive
    QTest::newRow("deep in a prefix") << "home/.wine/drive_c/Dynamix/Tribes"
                                      << "C: (~/.wine)";
    QTest::newRow("the prefix's drive C: itself") << "home/.wine/drive_c"
                                                  << "C: (~/.wine)";
    QTest::newRow("the prefix, above its drive C:") << "home/.wine"
                                                    << "Home (~)";
    QTest::newRow("the home folder") << "home"
                                     << "Home (~)";
    QTest::newRow("beside the home folder, named alike") << "homely"
                                                         << "";
    QTest::newRow("above the home folder") << ""
                                           << "";
}

void TestDriveListBox::driveFollowsFolder()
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

    box.followFolder(tempPath(folder));
    QCOMPARE(box.currentText(), expected.isEmpty() ? DriveOf(tempPath(folder)) : expected);
    QCOMPARE(box.drive(), expected.isEmpty() ? DriveOf(tempPath(folder)) : box.currentData().toString());
    QCOMPARE(change.count(), 0);
}

QTEST_MAIN(TestDriveListBox)
#include "tst_drivelistbox.moc"
