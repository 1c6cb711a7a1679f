/*
 * Checks the search for installed copies of the game by building small folder trees and comparing
 * the base folders found. find() calls FindTribesBaseFolders directly with one tree per data row;
 * the other tests run the same search through GameSearch, which works in the background and
 * reports with its finished signal. The places to search are passed in a GameSearchPlaces pointing
 * into a temporary folder, so the result does not depend on what the machine has installed. Layout
 * and expected paths are written relative to that folder and completed by path() and paths().
 */
#include "fixture.h"
#include "gamesearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace vantori;

namespace {

// The entries of an installation: its Tribes.exe and its base folder.
QStringList tribes(const QString &folder, const QString &exe = QStringLiteral("Tribes.exe"))
{
    // The slash at the end tells lay() to make a folder; without it there would be a file named
    // base.
    return {folder + QLatin1Char('/') + exe, folder + QStringLiteral("/base/")};
}

} // namespace

// An installation counts when a file Tribes.exe and a folder base lie side by side; what is
// reported is the base folder.
class TestGameDetect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void find_data();
    void find();
    void finderDeliversOnTheAskingThread();
    void finderTakesOneSearchAtATime();
    void finderDestroyedWhileSearching();

private:
    // Makes each entry under the temporary folder: "x/" a folder, "x -> y"
    // a link to y, anything else an empty file.
    void lay(const QStringList &entries);
    QString path(const QString &relative) const { return m_dir->path() + QLatin1Char('/') + relative; }
    QStringList paths(const QStringList &relative) const;
    // Home is filled in and the lists of drives, Program Files folders and prefixes stay empty, so
    // a search looks below home alone.
    GameSearchPlaces placesWithHome() const;

    // Owns the tree on disk, which is deleted with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The home folder exists from the start, so a row that lays nothing below it still searches a
// real, empty home.
void TestGameDetect::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
}

void TestGameDetect::cleanup()
{
    m_dir.reset();
}

// Parent folders are made as needed, so an entry can stand alone in a layout. Entries are made in
// the order given.
void TestGameDetect::lay(const QStringList &entries)
{
    for (const QString &entry : entries) {
        // Looked for first, so that a link is not taken for a file with an arrow in its name.
        const qsizetype arrow = entry.indexOf(QStringLiteral(" -> "));
        if (arrow >= 0) {
            const QString link = path(entry.left(arrow));
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            // The arrow with its spaces is 4 characters long, so "a -> b" has its target at
            // position 1 + 4 = 5. The target is made absolute, so it holds wherever the link lies.
            QVERIFY(QFile::link(path(entry.mid(arrow + 4)), link));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path(entry)));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(path(entry)).path()));
            fixture::writeFile(path(entry), "MZ");
        }
    }
}

// Keeps the order, which matters for the expected results.
QStringList TestGameDetect::paths(const QStringList &relative) const
{
    QStringList result;
    for (const QString &entry : relative)
        result << path(entry);
    return result;
}

GameSearchPlaces TestGameDetect::placesWithHome() const
{
    GameSearchPlaces places;
    places.home = path(QStringLiteral("home"));
    return places;
}

// Each row gives a tree, the places to pass besides home, and the base folders expected, in order.
// Rows that need nothing but home go through the short helper.
void TestGameDetect::find_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    const auto row = [&](const char *name, const QStringList &layout, const QStringList &expected) {
        QTest::newRow(name) << layout << none << none << none << expected;
    };

    // The folder is laid with a slash at its end but reported without one.
    row("default prefix", tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes")),
        {QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base")});
    row("prefix in ~/Games", tribes(QStringLiteral("home/Games/tribes/drive_c/Sierra/Tribes")),
        {QStringLiteral("home/Games/tribes/drive_c/Sierra/Tribes/base")});
    row("Lutris game prefix, Program Files (x86)",
        tribes(QStringLiteral("home/Games/starsiege-tribes/drive_c/Program Files (x86)/Dynamix/Tribes")),
        {QStringLiteral("home/Games/starsiege-tribes/drive_c/Program Files (x86)/Dynamix/Tribes/base")});
    row("winetricks prefix", tribes(QStringLiteral("home/.local/share/wineprefixes/tribes/drive_c/Tribes")),
        {QStringLiteral("home/.local/share/wineprefixes/tribes/drive_c/Tribes/base")});
    row("Bottles", tribes(QStringLiteral("home/.local/share/bottles/bottles/Tribes/drive_c/Games/Tribes")),
        {QStringLiteral("home/.local/share/bottles/bottles/Tribes/drive_c/Games/Tribes/base")});
    // Used for both the layout and the result, so the two cannot drift apart.
    const QString flatpak = QStringLiteral("home/.var/app/com.usebottles.bottles/data/bottles/bottles");
    row("Bottles from Flatpak", tribes(flatpak + QStringLiteral("/Games/drive_c/Program Files/Sierra/Tribes")),
        {flatpak + QStringLiteral("/Games/drive_c/Program Files/Sierra/Tribes/base")});
    row("PlayOnLinux", tribes(QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c/Dynamix/Tribes")),
        {QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c/Dynamix/Tribes/base")});
    // On a file system that tells case apart, asking for the exact name Tribes.exe would miss this
    // one.
    row("TRIBES.EXE in capitals",
        tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes"), QStringLiteral("TRIBES.EXE")),
        {QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base")});
    // Found regardless of case, but reported as spelled on disk, "Base" included: a path in
    // another spelling would not open there.
    row("folders in another case, as Wine allows",
        {QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/tribes.exe"),
         QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/Base/")},
        {QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/Base")});
    // Two halves in different places: a program inside base with none beside it, and a base folder
    // with no program. They must not be put together.
    row("base folder without Tribes.exe beside it",
        {QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base/Tribes.exe"),
         QStringLiteral("home/Games/tribes/drive_c/Tribes/base/")},
        none);
    // The right name is not enough; it has to be a file.
    row("Tribes.exe that is a folder",
        {QStringLiteral("home/.wine/drive_c/Tribes/Tribes.exe/"), QStringLiteral("home/.wine/drive_c/Tribes/base/")},
        none);
    row("Tribes.exe without a base folder", {QStringLiteral("home/.wine/drive_c/Tribes/Tribes.exe")}, none);
    row("nothing installed", {QStringLiteral("home/.wine/drive_c/windows/")}, none);
    // Folders directly in Games are tried as prefixes. Here the prefix lies one level deeper,
    // inside "collection".
    row("prefix two levels down is not searched", tribes(QStringLiteral("home/Games/collection/tribes/drive_c/Tribes")),
        none);
    // Whole drives are not walked: a folder outside the known set, such as "Old Games", is passed
    // over.
    row("other folders of a prefix are not searched", tribes(QStringLiteral("home/.wine/drive_c/Old Games/Tribes")),
        none);
    // The link makes a second path to the same folder. The path by .wine is kept, since the
    // default prefix comes before those in Games.
    row("one installation reached twice is listed once",
        tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/Games/default -> home/.wine")},
        {QStringLiteral("home/.wine/drive_c/Tribes/base")});

    // The tree is laid with drive D first, but the results follow the list of drives, C before D.
    // Both the Games folder and Program Files are looked into.
    QTest::newRow("drives and their Program Files")
        << tribes(QStringLiteral("drive D/Games/Tribes"))
               + tribes(QStringLiteral("drive C/Program Files/Dynamix/Tribes"))
        << QStringList{QStringLiteral("drive C"), QStringLiteral("drive D")} << none << none
        << QStringList{QStringLiteral("drive C/Program Files/Dynamix/Tribes/base"),
                       QStringLiteral("drive D/Games/Tribes/base")};
    // The folder is handed over by path, so it is searched whatever its name is in the system's
    // language.
    QTest::newRow("Program Files folder of its own")
        << tribes(QStringLiteral("Programme/Sierra/Tribes")) << none << QStringList{QStringLiteral("Programme")} << none
        << QStringList{QStringLiteral("Programme/Sierra/Tribes/base")};
    // The path handed over is the prefix itself, the folder that holds drive_c. It lies outside
    // home, so it can be found in no other way.
    QTest::newRow("prefix given by WINEPREFIX")
        << tribes(QStringLiteral("wine/tribes/drive_c/Tribes")) << none << none
        << QStringList{QStringLiteral("wine/tribes")} << QStringList{QStringLiteral("wine/tribes/drive_c/Tribes/base")};
    // The trees are laid in exactly the reverse of the expected order, so order of creation cannot
    // produce it. Drives come first, then the given prefix, the default one, those in Games by
    // name, and Bottles. Within one prefix it is Dynamix, Sierra, the top level, then the two
    // Program Files folders.
    QTest::newRow("order of preference")
        << tribes(QStringLiteral("home/.local/share/bottles/bottles/b/drive_c/Tribes"))
               + tribes(QStringLiteral("home/Games/zz/drive_c/Tribes"))
               + tribes(QStringLiteral("home/Games/aa/drive_c/Tribes"))
               + tribes(QStringLiteral("home/.wine/drive_c/Program Files/Dynamix/Tribes"))
               + tribes(QStringLiteral("home/.wine/drive_c/Program Files (x86)/Dynamix/Tribes"))
               + tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
               + tribes(QStringLiteral("home/.wine/drive_c/Sierra/Tribes"))
               + tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes"))
               + tribes(QStringLiteral("wine/own/drive_c/Tribes")) + tribes(QStringLiteral("drive C/Tribes"))
        << QStringList{QStringLiteral("drive C")} << none << QStringList{QStringLiteral("wine/own")}
        << QStringList{QStringLiteral("drive C/Tribes/base"),
                       QStringLiteral("wine/own/drive_c/Tribes/base"),
                       QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base"),
                       QStringLiteral("home/.wine/drive_c/Sierra/Tribes/base"),
                       QStringLiteral("home/.wine/drive_c/Tribes/base"),
                       QStringLiteral("home/.wine/drive_c/Program Files (x86)/Dynamix/Tribes/base"),
                       QStringLiteral("home/.wine/drive_c/Program Files/Dynamix/Tribes/base"),
                       QStringLiteral("home/Games/aa/drive_c/Tribes/base"),
                       QStringLiteral("home/Games/zz/drive_c/Tribes/base"),
                       QStringLiteral("home/.local/share/bottles/bottles/b/drive_c/Tribes/base")};
}

// Calls the search on this thread. Comparing whole lists checks the order as well, and that
// nothing else was found.
void TestGameDetect::find()
{
    QFETCH(QStringList, layout);
    QFETCH(QStringList, drives);
    QFETCH(QStringList, programFiles);
    QFETCH(QStringList, prefixes);
    QFETCH(QStringList, expected);
    lay(layout);

    GameSearchPlaces places = placesWithHome();
    places.drives = paths(drives);
    places.programFilesFolders = paths(programFiles);
    places.winePrefixes = paths(prefixes);
    QCOMPARE(FindTribesBaseFolders(places), paths(expected));
}

// The search runs elsewhere, but whoever listens gets the result on the thread that asked, and can
// touch its own objects without locks.
void TestGameDetect::finderDeliversOnTheAskingThread()
{
    lay(tribes(QStringLiteral("home/Games/tribes/drive_c/Dynamix/Tribes")));
    GameSearch finder;
    // Null until the slot has run, so a signal that never came would not pass for the right
    // thread.
    QThread *deliveredOn = nullptr;
    connect(&finder, &GameSearch::finished, this, [&] { deliveredOn = QThread::currentThread(); });
    QSignalSpy spy(&finder, &GameSearch::finished);

    QVERIFY(finder.start(placesWithHome()));
    // No event has been handled since start(), so the search still counts as running even if its
    // work is already done.
    QVERIFY(finder.isSearching());
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(),
             QStringList{path(QStringLiteral("home/Games/tribes/drive_c/Dynamix/Tribes/base"))});
    QCOMPARE(deliveredOn, QThread::currentThread());
    // By the time the result is seen, the finder has to be free for another search.
    QVERIFY(!finder.isSearching());
}

void TestGameDetect::finderTakesOneSearchAtATime()
{
    GameSearch finder;
    QSignalSpy spy(&finder, &GameSearch::finished);
    QVERIFY(finder.start(placesWithHome()));
    // Refused, not queued: one result follows below, not two.
    QVERIFY(!finder.start(placesWithHome()));
    QTRY_COMPARE(spy.count(), 1);
    // Finding nothing is reported too, with an empty list; otherwise the caller would wait
    // forever.
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList());

    // Once reported, a new search may start, and sees what changed.
    lay(tribes(QStringLiteral("home/.wine/drive_c/Tribes")));
    QVERIFY(finder.start(placesWithHome()));
    QTRY_COMPARE(spy.count(), 2);
    // The second report holds the installation laid in between, so nothing was kept from the first
    // search.
    QCOMPARE(spy.at(1).at(0).toStringList(), QStringList{path(QStringLiteral("home/.wine/drive_c/Tribes/base"))});
}

// Destroying the finder in the middle of a search has to end cleanly and leave no late result
// behind.
void TestGameDetect::finderDestroyedWhileSearching()
{
    lay(tribes(QStringLiteral("home/.wine/drive_c/Tribes")));
    // Outside the block, because the slot refers to it and it is read after the finder is gone.
    bool delivered = false;
    {
        GameSearch finder;
        connect(&finder, &GameSearch::finished, this, [&] { delivered = true; });
        QVERIFY(finder.start(placesWithHome()));
    }
    // The result it had posted goes with it.
    QCoreApplication::processEvents();
    // Delivers what may still be queued, so a result left behind would arrive now and not go
    // unnoticed.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!delivered);
}

// The search needs no window, so a QCoreApplication is enough; its event loop is what delivers the
// results.
QTEST_GUILESS_MAIN(TestGameDetect)
#include "tst_gamedetect.moc"
