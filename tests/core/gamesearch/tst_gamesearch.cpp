/*
 * Builds small folder trees that imitate Wine, Steam, Lutris, Heroic and other launchers, runs the
 * game search on them, and compares what it finds, in order, with expected text. A row's entries
 * go through lay(), which makes the files, links and pipes; the search gets its places from
 * placesWithHome(); described() and found() turn results and expectations into the same form, free
 * of the temporary folder's path. Other tests feed the file readers directly, with well-formed,
 * cut-short and random input. The last ones run the search in the background through GameSearch
 * and check when, where and whether its signals arrive. Each row gets a fresh temporary folder.
 */
#include "fixture.h"
#include "gamesearch.h"
#include "heroicgameconfig.h"
#ifndef Q_OS_WIN
#include "lutrisgameconfig.h"
#endif
#include "steamappnames.h"
#include "steamlibraryfolders.h"
#include "windowspath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

using namespace vantori;

// A reader of the folders a game's file lists.
using FolderListReader = QStringList (*)(const QByteArray &);
// A plain function pointer as a column lets one test body run the Steam and the Heroic reader,
// which share this signature.
Q_DECLARE_METATYPE(FolderListReader)

namespace {

// The entries of an installation: its Tribes.exe and its base folder.
QStringList tribes(const QString &folder, const QString &exe = QStringLiteral("Tribes.exe"))
{
    // Two entries in lay()'s notation: the program is a small file, and the trailing slash makes
    // "base" a folder. Both are needed before a folder counts as an installation.
    return {folder + QLatin1Char('/') + exe, folder + QStringLiteral("/base/")};
}

// What a found installation is expected to be: its base folder (below the
// temporary folder) and, after " <- ", its label, which shows paths with
// the platform's separators.
QString found(const QString &base, const QString &label)
{
    // Only the label is converted, since described() already turns base folders back to "/".
    return base + QStringLiteral(" <- ") + QDir::toNativeSeparators(label);
}

// The bytes of a literal, NULs and all.
template<qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    // N counts the NUL the compiler adds, which is dropped, while those written in the literal
    // stay: bytes("\0shortcuts\0") has N = 12 and gives 11 bytes. Built from a plain pointer, the
    // array would stop at the first NUL and be empty.
    return QByteArray(literal, N - 1);
}

// Steam's shortcuts.vdf for the games the player added, as Steam writes it:
// a binary map "shortcuts" of numbered entries, each with its app id, name
// and a few fields more.
QByteArray shortcutsVdf(const QList<QPair<quint32, QByteArray>> &games)
{
    // A text field: type byte 1, then key and value, each ended by a NUL.
    const auto text = [](const QByteArray &key, const QByteArray &value) { return '\x01' + key + '\0' + value + '\0'; };
    QByteArray vdf = bytes("\0shortcuts\0");
    for (qsizetype i = 0; i < games.size(); ++i) {
        // Type byte 0 opens a nested map, whose key is the entry's number.
        vdf += '\0' + QByteArray::number(i) + '\0';
        vdf += bytes("\x02"
                     "appid\0");
        // The id goes out lowest byte first: 3000000000 is 0xB2D05E00 and is written as 00 5E D0
        // B2.
        for (int shift = 0; shift < 32; shift += 8)
            vdf += char((games.at(i).first >> shift) & 0xff);
        vdf += text("AppName", games.at(i).second);
        vdf += text("Exe", "\"/games/" + games.at(i).second + "/run.exe\"");
        // Five NULs: one ends the key and four are the number 0.
        vdf += bytes("\x02IsHidden\0\0\0\0\0");
        // An empty map, closed by 08 as soon as it is opened; the 08 after it closes the entry
        // itself.
        vdf += bytes("\0tags\0\x08");
        vdf += '\x08';
    }
    // The two last bytes close "shortcuts" and the map around it.
    return vdf + "\x08\x08";
}

// What each shortcut read is: "id=name".
QStringList describedShortcuts(const QList<SteamShortcut> &shortcuts)
{
    // The id is printed as the unsigned number it is, so one past 2^31 that was read as signed
    // would show up as negative.
    QStringList described;
    for (const SteamShortcut &shortcut : shortcuts)
        described << QStringLiteral("%1=%2").arg(shortcut.appId).arg(shortcut.name);
    return described;
}

} // namespace

// Most tests take the same path: lay() makes the tree, a search runs on it, and described() puts
// the outcome into comparable text. The slots ending in _data fill the tables of the tests they
// are named after.
class TestGameSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void find_data();
    void find();
#ifndef Q_OS_WIN
    // Wine prefixes and the Windows paths in them: Linux's own.
    void prefixes_data();
    void prefixes();
    void baseFolderIsTheOneWineOpens_data();
    void baseFolderIsTheOneWineOpens();
    void windowsPathThroughThePrefixes_data();
    void windowsPathThroughThePrefixes();
#endif
    void foldersListedInGameFiles_data();
    void foldersListedInGameFiles();
#ifndef Q_OS_WIN
    // Lutris runs on Linux only.
    void lutrisGameConfig_data();
    void lutrisGameConfig();
#endif
    void steamAppManifestName_data();
    void steamAppManifestName();
    void steamShortcuts_data();
    void steamShortcuts();
    void readersTakeJunk_data();
    void readersTakeJunk();
    void offersSayWhereFrom_data();
    void offersSayWhereFrom();
    void finderDeliversOnTheAskingThread();
    void finderTakesOneSearchAtATime();
    void finderDestroyedWhileSearching();

private:
    // Makes each entry under the temporary folder: "x/" a folder, "x -> y"
    // a link to y (below the temporary folder unless it starts with "/"), "x = text" a file holding the text (with
    // {root} for the temporary folder), "x %= bytes" a file of percent-encoded bytes, "x (fifo)" a named pipe, anything
    // else a small file.
    void lay(const QStringList &entries);
    // Plain joining: an empty relative path gives the folder with a slash at its end.
    QString path(const QString &relative) const
    {
        return m_dir->path() + QLatin1Char('/') + relative;
    }
    QStringList paths(const QStringList &relative) const;
    GameSearchPlaces placesWithHome() const;
    // Each installation as found() writes it, the temporary folder as {root}.
    QStringList described(const FoundInstalls &installs) const;
    // Each prefix as found() writes it: its drive C: and its label.
    QStringList described(const WinePrefixes &prefixes) const;

    // Held by pointer so that init() can make a new folder for each row and cleanup() can remove
    // it with all it holds.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls this before every row of every test, so nothing one row laid is seen by the next.
// The home folder is there even when a row lays nothing in it.
void TestGameSearch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
}

// Destroying the QTemporaryDir deletes the tree; links in it are removed without touching what
// they point to.
void TestGameSearch::cleanup()
{
    m_dir.reset();
}

// The QVERIFYs in here leave just this function when they fail. Callers therefore ask
// QTest::currentTestFailed() afterwards and stop, or they would search a tree laid in part.
void TestGameSearch::lay(const QStringList &entries)
{
    for (const QString &entry : entries) {
        // The kind of an entry is told by the first marker found, tested in the order encoded,
        // link, text. A text may hold further " = ", as the first one splits the entry, but must
        // not hold " -> ", or the entry would be made as a link.
        const qsizetype arrow = entry.indexOf(QStringLiteral(" -> "));
        const qsizetype equals = entry.indexOf(QStringLiteral(" = "));
        const qsizetype encoded = entry.indexOf(QStringLiteral(" %= "));
        if (encoded >= 0) {
            const QString file = path(entry.left(encoded));
            // Neither writing a file nor making a link or pipe creates the folders above it, so
            // each branch makes the parents first.
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            // The marker is four characters long. Percent-encoding carries NULs and other bytes
            // that could not stand in a QString entry unchanged, as shortcuts.vdf needs.
            fixture::writeFile(file, QByteArray::fromPercentEncoding(entry.mid(encoded + 4).toLatin1()));
        } else if (arrow >= 0) {
            const QString link = path(entry.left(arrow));
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            // A target starting with "/" is taken as it is ("z: -> /").
            const QString target = entry.mid(arrow + 4);
            // The target need not exist: on Unix the link is made all the same, and the
            // drive-letter rows use that for a link leading to nothing.
            QVERIFY(QFile::link(target.startsWith(QLatin1Char('/')) ? target : path(target), link));
        } else if (equals >= 0) {
            const QString file = path(entry.left(equals));
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QString text = entry.mid(equals + 3);
            // {root} is filled in here, at run time, because the tables are written without
            // knowing the temporary folder of their row.
            fixture::writeFile(file, text.replace(QStringLiteral("{root}"), m_dir->path()).toUtf8());
        } else if (entry.endsWith(QStringLiteral(" (fifo)"))) {
#ifdef Q_OS_UNIX
            // " (fifo)" is seven characters.
            const QString pipe = path(entry.chopped(7));
            QVERIFY(QDir().mkpath(QFileInfo(pipe).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
#else
            // Skips the row on a platform that cannot make the pipe, rather than leaving the entry
            // out and letting the row pass without it.
            QSKIP("named pipes are made on Unix only");
#endif
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path(entry)));
        } else {
            // Whatever has no marker becomes a file of two bytes, the signature a DOS or Windows
            // program begins with.
            QVERIFY(QDir().mkpath(QFileInfo(path(entry)).path()));
            fixture::writeFile(path(entry), "MZ");
        }
    }
}

QStringList TestGameSearch::paths(const QStringList &relative) const
{
    // The order is kept, which matters for drives and prefixes: the search lists its finds in the
    // order of the places given.
    QStringList result;
    for (const QString &entry : relative)
        result << path(entry);
    return result;
}

// The home is the one place filled in. Tests that need drives, prefixes or XDG folders add them to
// the result, so each row states exactly where the search may look.
GameSearchPlaces TestGameSearch::placesWithHome() const
{
    GameSearchPlaces places;
    places.home = path(QStringLiteral("home"));
    return places;
}

// Keeps the order of the finds, so that comparing the lists checks the order of preference as well
// as the content.
QStringList TestGameSearch::described(const FoundInstalls &installs) const
{
    const QString root = m_dir->path();
    QStringList result;
    for (const FoundInstall &install : installs) {
        QString base = QDir::fromNativeSeparators(install.baseFolder);
        // A base folder below the temporary folder loses that part, with its slash. One elsewhere
        // stays absolute and so fails the comparison visibly.
        base = base.startsWith(root + QLatin1Char('/')) ? base.mid(root.size() + 1) : base;
        QString label = install.label;
        // The home folder already appears as ~ in labels. What is left of the temporary path
        // belongs to places outside the home, and becomes {root}. The label was copied because
        // replace() changes the string it is called on.
        result << found(base, label.replace(QDir::toNativeSeparators(root), QStringLiteral("{root}")));
    }
    return result;
}

// Flattens a prefix and its drives into one list: drive C: first, then one line for each further
// drive. A prefix with C:, D: and F: gives three lines.
QStringList TestGameSearch::described(const WinePrefixes &prefixes) const
{
    const QString root = m_dir->path();
    QStringList result;
    // Cuts the temporary folder off a path, as the overload above does. The slash in the
    // comparison keeps a folder whose name merely begins alike from matching.
    const auto relative = [&](const QString &folder) {
        const QString path = QDir::fromNativeSeparators(folder);
        return path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path;
    };
    for (const WinePrefix &prefix : prefixes) {
        QString label = prefix.label;
        result << found(relative(prefix.driveC),
                        label.replace(QDir::toNativeSeparators(root), QStringLiteral("{root}")));
        // Its other drives after it, the C: one being the prefix's own.
        for (const WineDrive &drive : prefix.drives.mid(1)) {
            QString driveLabel = drive.label;
            result << found(relative(drive.folder),
                            driveLabel.replace(QDir::toNativeSeparators(root), QStringLiteral("{root}")));
        }
    }
    return result;
}

void TestGameSearch::find_data()
{
    // The layout goes to lay(); the next four columns fill the search's places, each an empty list
    // unless the row is about it; the last is what described() must give.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QStringList>("xdg"); // configuration and data folders, when not the home's own
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // For rows that need nothing but a home folder: the four columns of places stay empty.
    const auto row = [&](const char *name, const QStringList &layout, const QStringList &expected) {
        QTest::newRow(name) << layout << none << none << none << none << expected;
    };
#ifdef Q_OS_WIN
    Q_UNUSED(row); // the rows it makes are all Linux's
#endif

#ifndef Q_OS_WIN
    // Wine's own places, and the launchers that make plain prefixes: where
    // Linux finds the game. Windows has the drives and Program Files below.
    row("default prefix", tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes")),
        {found(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // A prefix is known by its drive_c, here in a folder directly below ~/Games.
    row("prefix in ~/Games", tribes(QStringLiteral("home/Games/tribes/drive_c/Sierra/Tribes")),
        {found(QStringLiteral("home/Games/tribes/drive_c/Sierra/Tribes/base"),
               QStringLiteral("Wine: ~/Games/tribes"))});
    row("Lutris game prefix, Program Files (x86)",
        tribes(QStringLiteral("home/Games/starsiege-tribes/drive_c/Program Files (x86)/Dynamix/Tribes")),
        {found(QStringLiteral("home/Games/starsiege-tribes/drive_c/Program Files (x86)/Dynamix/Tribes/base"),
               QStringLiteral("Wine: ~/Games/starsiege-tribes"))});
    // Prefixes below .local/share/wineprefixes are labelled as winetricks', not as plain Wine.
    row("winetricks prefix", tribes(QStringLiteral("home/.local/share/wineprefixes/tribes/drive_c/Tribes")),
        {found(QStringLiteral("home/.local/share/wineprefixes/tribes/drive_c/Tribes/base"),
               QStringLiteral("Wine (winetricks): ~/.local/share/wineprefixes/tribes"))});
    row("Bottles", tribes(QStringLiteral("home/.local/share/bottles/bottles/Tribes/drive_c/Games/Tribes")),
        {found(QStringLiteral("home/.local/share/bottles/bottles/Tribes/drive_c/Games/Tribes/base"),
               QStringLiteral("Bottles: ~/.local/share/bottles/bottles/Tribes"))});
    // Flatpak keeps an application's data below ~/.var/app, so the same launcher has a second
    // place to look in. The label stays "Bottles", and the path tells the two apart.
    const QString flatpak = QStringLiteral("home/.var/app/com.usebottles.bottles/data/bottles/bottles");
    row("Bottles from Flatpak", tribes(flatpak + QStringLiteral("/Games/drive_c/Program Files/Sierra/Tribes")),
        {found(flatpak + QStringLiteral("/Games/drive_c/Program Files/Sierra/Tribes/base"),
               QStringLiteral("Bottles: ~/.var/app/com.usebottles.bottles/data/bottles/bottles/Games"))});
    row("PlayOnLinux", tribes(QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c/Dynamix/Tribes")),
        {found(QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c/Dynamix/Tribes/base"),
               QStringLiteral("PlayOnLinux: ~/.PlayOnLinux/wineprefix/Tribes"))});

    // Steam: Proton prefixes and game folders in each library.
    const QString steam = QStringLiteral("home/.local/share/Steam/steamapps");
    // Proton keeps one prefix per game, in a folder named by the app's id, and the prefix proper
    // is the "pfx" inside it. The label therefore ends in pfx.
    row("Proton prefix in Steam's own library", tribes(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes")),
        {found(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.local/share/Steam/steamapps/compatdata/1234/pfx"))});
    // "SteamApps" in capitals is a different folder from "steamapps" on a case-sensitive file
    // system, so both spellings have to be tried.
    row("Proton prefix under ~/.steam/steam",
        tribes(QStringLiteral("home/.steam/steam/SteamApps/compatdata/77/pfx/drive_c/Dynamix/Tribes")),
        {found(QStringLiteral("home/.steam/steam/SteamApps/compatdata/77/pfx/drive_c/Dynamix/Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.steam/steam/SteamApps/compatdata/77/pfx"))});
    // Three paths lead to one library: the folder itself and two links. It must come out once, and
    // under its real path, whichever route the search takes first.
    row("Steam reached through its link in ~/.steam is listed once, under its own folder",
        tribes(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.steam/steam -> home/.local/share/Steam"),
                          QStringLiteral("home/.steam/root -> home/.local/share/Steam")},
        {found(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.local/share/Steam/steamapps/compatdata/1234/pfx"))});
    // As the drive list names the prefix.
    row("Proton prefix by its game's name",
        tribes(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes"))
            << steam + QStringLiteral("/appmanifest_1234.acf = \"AppState\" { \"name\" \"Starsiege: Tribes\" }"),
        {found(steam + QStringLiteral("/compatdata/1234/pfx/drive_c/Tribes/base"),
               QStringLiteral(
                   "Steam (Proton): Starsiege: Tribes (~/.local/share/Steam/steamapps/compatdata/1234/pfx)"))});
    // Two places inside the same Flatpak folder, each with its own installation. Both are
    // expected, the one below .local/share first.
    row("Steam from Flatpak",
        tribes(QStringLiteral("home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/5/pfx/"
                              "drive_c/Tribes"))
            + tribes(QStringLiteral("home/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata/6/pfx/"
                                    "drive_c/Tribes")),
        {found(QStringLiteral("home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/5/pfx/"
                              "drive_c/Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                              "compatdata/5/pfx")),
         found(QStringLiteral("home/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata/6/pfx/drive_c/"
                              "Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata/6/"
                              "pfx"))});
    // Entry "0" is Steam's own library, which holds no game here, and "1" leads to the disk. The
    // "apps" map sits inside an entry too, and its "228980" must not be mistaken for another
    // library.
    row("further library listed in libraryfolders.vdf",
        tribes(QStringLiteral("disk/SteamLibrary/steamapps/compatdata/99/pfx/drive_c/Tribes"))
            + QStringList{steam
                          + QStringLiteral("/libraryfolders.vdf = \"libraryfolders\"\n{\n"
                                           "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"{root}/home/.local/share/Steam\"\n"
                                           "\t\t\"apps\" { \"228980\" \"1\" }\n\t}\n"
                                           "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"{root}/disk/SteamLibrary\"\n\t}\n}\n")},
        {found(QStringLiteral("disk/SteamLibrary/steamapps/compatdata/99/pfx/drive_c/Tribes/base"),
               QStringLiteral("Steam (Proton): {root}/disk/SteamLibrary/steamapps/compatdata/99/pfx"))});
    // In this layout the number's value is the path itself, with no map around it.
    // "TimeNextStatsReport" has the same shape but no number for a key, so it names no library.
    row("further library in the older libraryfolders.vdf, in config/",
        tribes(QStringLiteral("disk/Old Library/steamapps/common/Starsiege Tribes"))
            + QStringList{QStringLiteral("home/.local/share/Steam/steamapps/"),
                          QStringLiteral(
                              "home/.local/share/Steam/config/libraryfolders.vdf = \"LibraryFolders\"\n{\n"
                              "\t\"TimeNextStatsReport\"\t\"1700000000\"\n\t\"1\"\t\"{root}/disk/Old Library\"\n}\n")},
        {found(QStringLiteral("disk/Old Library/steamapps/common/Starsiege Tribes/base"),
               QStringLiteral("Steam: {root}/disk/Old Library/steamapps/common/Starsiege Tribes"))});
    // The game lies in the library's common folder and not in a prefix, so the label names the
    // game folder and says "Steam" without Proton.
    row("Steam game folder run with Proton", tribes(steam + QStringLiteral("/common/Tribes")),
        {found(steam + QStringLiteral("/common/Tribes/base"),
               QStringLiteral("Steam: ~/.local/share/Steam/steamapps/common/Tribes"))});

    // Heroic: its prefixes folder and the prefixes its game files name.
    row("Heroic prefix", tribes(QStringLiteral("home/Games/Heroic/Prefixes/Tribes/drive_c/Tribes")),
        {found(QStringLiteral("home/Games/Heroic/Prefixes/Tribes/drive_c/Tribes/base"),
               QStringLiteral("Heroic: ~/Games/Heroic/Prefixes/Tribes"))});
    // Here the prefixes are one level further down, in "default". Both levels have to be looked
    // at, as the row above has its prefix directly in Prefixes.
    row("Heroic prefix in its default folder",
        tribes(QStringLiteral("home/Games/Heroic/Prefixes/default/Starsiege Tribes/drive_c/Dynamix/Tribes")),
        {found(QStringLiteral("home/Games/Heroic/Prefixes/default/Starsiege Tribes/drive_c/Dynamix/Tribes/base"),
               QStringLiteral("Heroic: ~/Games/Heroic/Prefixes/default/Starsiege Tribes"))});
    // The prefix lies outside the folders searched by themselves, so it can be reached only
    // through the JSON file. "version" beside the game's object is a plain string, which the
    // reader has to pass over.
    row("prefix a Heroic game file names",
        tribes(QStringLiteral("prefixes/tribes/drive_c/Tribes"))
            + QStringList{QStringLiteral(
                              "home/.config/heroic/GamesConfig/Tribes.json = "
                              "{\"Tribes\": {\"winePrefix\": \"{root}/prefixes/tribes\"}, \"version\": \"v0\"}"),
                          QStringLiteral("home/.config/heroic/GamesConfig/Tribes-lastPlay.log = "
                                         "\"winePrefix\": \"{root}/elsewhere\"")},
        {found(QStringLiteral("prefixes/tribes/drive_c/Tribes/base"),
               QStringLiteral("Heroic: {root}/prefixes/tribes"))});
    // Two steps are needed from the text to the prefix: ~ becomes the home folder, and since
    // drive_c is in "pfx" below the named folder, as Proton lays it out, that subfolder is the
    // prefix. Label and base both show it.
    row("Proton prefix a Flatpak Heroic game file names, from ~",
        tribes(QStringLiteral("home/proton/tribes/pfx/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/"
                                         "a1.json = {\"a1\": {\"winePrefix\": \"~/proton/tribes\"}}")},
        {found(QStringLiteral("home/proton/tribes/pfx/drive_c/Tribes/base"),
               QStringLiteral("Heroic: ~/proton/tribes/pfx"))});

    // Lutris: the prefix and the program each game file names.
    row("prefix a Lutris game file names",
        tribes(QStringLiteral("lutris/tribes/drive_c/Sierra/Tribes"))
            + QStringList{QStringLiteral("home/.config/lutris/games/tribes-1700000000.yml = game:\n"
                                         "  exe: {root}/lutris/tribes/drive_c/Sierra/Tribes/Tribes.exe\n"
                                         "  prefix: {root}/lutris/tribes\nsystem: {}\nwine:\n  version: lutris-8\n")},
        {found(QStringLiteral("lutris/tribes/drive_c/Sierra/Tribes/base"),
               QStringLiteral("Lutris: {root}/lutris/tribes"))});
    // The scan of ~/Games would find this prefix as plain Wine as well. The launcher's file
    // decides the label, and the prefix is listed once.
    row("Lutris game in ~/Games is Lutris', not a plain prefix",
        tribes(QStringLiteral("home/Games/tribes/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.local/share/lutris/games/tribes-1.yml = game:\n"
                                         "  prefix: '{root}/home/Games/tribes'\n")},
        {found(QStringLiteral("home/Games/tribes/drive_c/Tribes/base"), QStringLiteral("Lutris: ~/Games/tribes"))});
    // No prefix is named, so the program's own folder is the installation and its label. The file
    // says TRIBES.EXE while the disk has Tribes.exe, so the name has to be matched without regard
    // to case.
    row("program a Lutris game file names, in a folder of its own",
        tribes(QStringLiteral("old games/Starsiege"))
            + QStringList{QStringLiteral("home/.var/app/net.lutris.Lutris/data/lutris/games/starsiege-2.yml = game:\n"
                                         "  exe: \"{root}/old games/Starsiege/TRIBES.EXE\"\n")},
        {found(QStringLiteral("old games/Starsiege/base"), QStringLiteral("Lutris: {root}/old games/Starsiege"))});
    // The program's path is relative to the prefix: {root}/p and drive_c/Old
    // Games/Tribes/Tribes.exe together. "Old Games" is not among the folders tried in a plain
    // prefix, as a later row shows, so this is found through "exe" alone.
    row("program within a Lutris prefix, in a folder no search tries",
        tribes(QStringLiteral("p/drive_c/Old Games/Tribes"))
            + QStringList{QStringLiteral("home/.var/app/net.lutris.Lutris/config/lutris/games/t-3.yml = game:\n"
                                         "  prefix: {root}/p\n  exe: drive_c/Old Games/Tribes/Tribes.exe\n")},
        {found(QStringLiteral("p/drive_c/Old Games/Tribes/base"), QStringLiteral("Lutris: {root}/p"))});
    // The same two keys written in braces on one line, with the program first: it is relative to a
    // prefix that is named after it.
    row("a Lutris game file whose game section is a flow mapping",
        tribes(QStringLiteral("flow/drive_c/Tribes"))
            + QStringList{QStringLiteral(
                "home/.local/share/lutris/games/t-4.yml = game: {exe: drive_c/Tribes/Tribes.exe, "
                "prefix: '{root}/flow'}\nsystem: {}\n")},
        {found(QStringLiteral("flow/drive_c/Tribes/base"), QStringLiteral("Lutris: {root}/flow"))});

    // Game folders run under Wine directly, outside any drive_c.
    row("game folder in ~/Games", tribes(QStringLiteral("home/Games/Starsiege")),
        {found(QStringLiteral("home/Games/Starsiege/base"), QStringLiteral("Folder: ~/Games/Starsiege"))});
    // The folders tried inside a drive C: are tried in the home folder too, here Dynamix/Tribes.
    row("game folder in the home folder", tribes(QStringLiteral("home/Dynamix/Tribes")),
        {found(QStringLiteral("home/Dynamix/Tribes/base"), QStringLiteral("Folder: ~/Dynamix/Tribes"))});

    // What must not count, and what is listed once.
    row("TRIBES.EXE in capitals",
        tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes"), QStringLiteral("TRIBES.EXE")),
        {found(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // Program and base folder are matched in any case, but the result carries the names as they
    // are on disk: "Base", not "base". On Linux another spelling would not open.
    row("folders in another case, as Wine allows",
        {QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/tribes.exe"),
         QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/Base/")},
        {found(QStringLiteral("home/.wine/drive_c/DYNAMIX/tribes/Base"), QStringLiteral("Wine: ~/.wine"))});
    // Wine reaches other drives through links in dosdevices. The game is found through d:, yet the
    // base folder is the link's target and the label names the prefix.
    row("the game on another drive of a prefix",
        QStringList{QStringLiteral("home/.wine/drive_c/"),
                    QStringLiteral("home/.wine/dosdevices/c: -> home/.wine/drive_c"),
                    QStringLiteral("home/.wine/dosdevices/d: -> games")}
            + tribes(QStringLiteral("games/Dynamix/Tribes")),
        {found(QStringLiteral("games/Dynamix/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // Two halves that do not add up: the first prefix has the program inside base instead of
    // beside it, the second has a base folder and no program.
    row("base folder without Tribes.exe beside it",
        {QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base/Tribes.exe"),
         QStringLiteral("home/Games/tribes/drive_c/Tribes/base/")},
        none);
    // The name is right and base is there, but a folder cannot be the program, so existence alone
    // is not enough.
    row("Tribes.exe that is a folder",
        {QStringLiteral("home/.wine/drive_c/Tribes/Tribes.exe/"), QStringLiteral("home/.wine/drive_c/Tribes/base/")},
        none);
    row("Tribes.exe without a base folder", {QStringLiteral("home/.wine/drive_c/Tribes/Tribes.exe")}, none);
    row("nothing installed", {QStringLiteral("home/.wine/drive_c/windows/")}, none);
    // The search goes one level below ~/Games. A bound like this keeps it from walking a whole
    // collection.
    row("prefix two levels down is not searched", tribes(QStringLiteral("home/Games/collection/tribes/drive_c/Tribes")),
        none);
    // Inside a prefix a fixed set of folders is tried. "Old Games" is not one of them, and a full
    // walk of drive C: is not made.
    row("other folders of a prefix are not searched", tribes(QStringLiteral("home/.wine/drive_c/Old Games/Tribes")),
        none);
    row("Steam game folder two levels down is not searched",
        tribes(QStringLiteral("home/.local/share/Steam/steamapps/common/Pack/Extras/Starsiege")), none);
    // ~/Games/default is a link to ~/.wine, so two routes end at the same installation. The first
    // route in the order of preference gives the label.
    row("one installation reached twice is listed once",
        tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/Games/default -> home/.wine")},
        {found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // Each file is unusable in its own way: another game's program, bytes that are no YAML, a
    // number where text belongs in an object left open, and braces that never close. None of them
    // may stop the search from finding the game in ~/.wine.
    row("launcher files that name other games, or nothing",
        tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.config/lutris/games/other-1.yml = game:\n  exe: {root}/x/Other.exe\n"),
                          QStringLiteral("home/.config/lutris/games/broken-2.yml = \x01\x02{{{{ prefix"),
                          QStringLiteral("home/.config/heroic/GamesConfig/x.json = {\"x\": {\"winePrefix\": 12}"),
                          QStringLiteral("home/.local/share/Steam/steamapps/libraryfolders.vdf = {{{{\"path\"")},
        {found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // A "." would mean the folder the searching process happens to run in, which has nothing to do
    // with the game.
    row("a path a launcher file gives relative to nothing is ignored",
        tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.config/heroic/GamesConfig/x.json = {\"x\": {\"winePrefix\": \".\"}}")},
        {found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
    // Opening a pipe for reading waits until something writes to it, which nobody does here, so a
    // search that opened one would hang. The files have to be checked to be regular ones first.
    row("named pipes in the launchers' files' places are not read",
        tribes(QStringLiteral("home/Games/tribes/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.config/lutris/games/tribes-1.yml (fifo)"),
                          QStringLiteral("home/.config/heroic/GamesConfig/Tribes.json (fifo)"),
                          QStringLiteral("home/.local/share/Steam/steamapps/libraryfolders.vdf (fifo)")},
        {found(QStringLiteral("home/Games/tribes/drive_c/Tribes/base"), QStringLiteral("Wine: ~/Games/tribes"))});

#endif
    // The layout makes D before C, but the result follows the list of drives. This row and the
    // next run on Windows as well.
    QTest::newRow("drives and their Program Files")
        << tribes(QStringLiteral("drive D/Games/Tribes"))
               + tribes(QStringLiteral("drive C/Program Files/Dynamix/Tribes"))
        << QStringList{QStringLiteral("drive C"), QStringLiteral("drive D")} << none << none << none
        << QStringList{found(QStringLiteral("drive C/Program Files/Dynamix/Tribes/base"),
                             QStringLiteral("Drive: {root}/drive C")),
                       found(QStringLiteral("drive D/Games/Tribes/base"), QStringLiteral("Drive: {root}/drive D"))};
    // The folder is handed to the search by its path, so it may have any name, such as a localised
    // one. The vendor folders are tried directly below it.
    QTest::newRow("Program Files folder of its own")
        << tribes(QStringLiteral("Programme/Sierra/Tribes")) << none << QStringList{QStringLiteral("Programme")} << none
        << none
        << QStringList{found(QStringLiteral("Programme/Sierra/Tribes/base"),
                             QStringLiteral("Program Files: {root}/Programme"))};
#ifndef Q_OS_WIN
    // The named prefix lies outside the home, where no other rule would find it.
    QTest::newRow("prefix given by WINEPREFIX") << tribes(QStringLiteral("wine/tribes/drive_c/Tribes")) << none << none
                                                << QStringList{QStringLiteral("wine/tribes")} << none
                                                << QStringList{found(QStringLiteral("wine/tribes/drive_c/Tribes/base"),
                                                                     QStringLiteral("Wine: {root}/wine/tribes"))};
    // The slash must not get into the label or double up in the base folder: the result equals
    // that of the row above.
    QTest::newRow("WINEPREFIX with a trailing slash")
        << tribes(QStringLiteral("wine/tribes/drive_c/Tribes")) << none << none
        << QStringList{QStringLiteral("wine/tribes/")} << none
        << QStringList{
               found(QStringLiteral("wine/tribes/drive_c/Tribes/base"), QStringLiteral("Wine: {root}/wine/tribes"))};
    // Four installations are laid and three expected. With a data folder of its own, the search
    // leaves ~/.local/share alone, where the bottle lies, and with a configuration folder of its
    // own it does not read ~/.config either, whose Heroic file names that same bottle.
    QTest::newRow("XDG folders of their own")
        << tribes(QStringLiteral("data/wineprefixes/t/drive_c/Tribes"))
               + tribes(QStringLiteral("data/Steam/steamapps/common/T"))
               + tribes(QStringLiteral("lutris/t/drive_c/Tribes"))
               + tribes(QStringLiteral("home/.local/share/bottles/bottles/b/drive_c/Tribes"))
               + QStringList{QStringLiteral("config/lutris/games/t-1.yml = game:\n  prefix: {root}/lutris/t\n"),
                             QStringLiteral(
                                 "home/.config/heroic/GamesConfig/h.json = "
                                 "{\"h\": {\"winePrefix\": \"{root}/home/.local/share/bottles/bottles/b\"}}")}
        << none << none << none << QStringList{QStringLiteral("config"), QStringLiteral("data")}
        << QStringList{found(QStringLiteral("lutris/t/drive_c/Tribes/base"), QStringLiteral("Lutris: {root}/lutris/t")),
                       found(QStringLiteral("data/Steam/steamapps/common/T/base"),
                             QStringLiteral("Steam: {root}/data/Steam/steamapps/common/T")),
                       found(QStringLiteral("data/wineprefixes/t/drive_c/Tribes/base"),
                             QStringLiteral("Wine (winetricks): {root}/data/wineprefixes/t"))};
    // The installations are laid roughly in reverse, so the order of making cannot give the
    // expected one. Drives come first, then $WINEPREFIX, ~/.wine, ~/Games by name (aa before zz)
    // and Bottles. Within ~/.wine it is Dynamix, Sierra, the top folder, then Program Files (x86)
    // before Program Files.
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
        << QStringList{QStringLiteral("drive C")} << none << QStringList{QStringLiteral("wine/own")} << none
        << QStringList{found(QStringLiteral("drive C/Tribes/base"), QStringLiteral("Drive: {root}/drive C")),
                       found(QStringLiteral("wine/own/drive_c/Tribes/base"), QStringLiteral("Wine: {root}/wine/own")),
                       found(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base"), QStringLiteral("Wine: ~/.wine")),
                       found(QStringLiteral("home/.wine/drive_c/Sierra/Tribes/base"), QStringLiteral("Wine: ~/.wine")),
                       found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine")),
                       found(QStringLiteral("home/.wine/drive_c/Program Files (x86)/Dynamix/Tribes/base"),
                             QStringLiteral("Wine: ~/.wine")),
                       found(QStringLiteral("home/.wine/drive_c/Program Files/Dynamix/Tribes/base"),
                             QStringLiteral("Wine: ~/.wine")),
                       found(QStringLiteral("home/Games/aa/drive_c/Tribes/base"), QStringLiteral("Wine: ~/Games/aa")),
                       found(QStringLiteral("home/Games/zz/drive_c/Tribes/base"), QStringLiteral("Wine: ~/Games/zz")),
                       found(QStringLiteral("home/.local/share/bottles/bottles/b/drive_c/Tribes/base"),
                             QStringLiteral("Bottles: ~/.local/share/bottles/bottles/b"))};
    // One installation for each remaining source. Prefixes named in a launcher's file come before
    // those found by looking in its folder, as the two Heroic ones show. A folder in ~/Games
    // precedes Steam, while one directly in the home folder comes last of all.
    row("order of preference among launchers",
        tribes(QStringLiteral("home/Tribes")) + tribes(QStringLiteral("home/.PlayOnLinux/wineprefix/p/drive_c/Tribes"))
            + tribes(QStringLiteral("home/.local/share/wineprefixes/w/drive_c/Tribes"))
            + tribes(steam + QStringLiteral("/common/Tribes"))
            + tribes(steam + QStringLiteral("/compatdata/1/pfx/drive_c/Tribes"))
            + tribes(QStringLiteral("home/Games/Starsiege"))
            + tribes(QStringLiteral("home/Games/Heroic/Prefixes/h/drive_c/Tribes"))
            + tribes(QStringLiteral("heroic/drive_c/Tribes")) + tribes(QStringLiteral("lutris/drive_c/Tribes"))
            + tribes(QStringLiteral("home/.wine/drive_c/Tribes"))
            + QStringList{QStringLiteral("home/.config/lutris/games/t-1.yml = game:\n  prefix: {root}/lutris\n"),
                          QStringLiteral(
                              "home/.config/heroic/GamesConfig/h.json = {\"h\": {\"winePrefix\": \"{root}/heroic\"}}")},
        {found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine")),
         found(QStringLiteral("lutris/drive_c/Tribes/base"), QStringLiteral("Lutris: {root}/lutris")),
         found(QStringLiteral("heroic/drive_c/Tribes/base"), QStringLiteral("Heroic: {root}/heroic")),
         found(QStringLiteral("home/Games/Heroic/Prefixes/h/drive_c/Tribes/base"),
               QStringLiteral("Heroic: ~/Games/Heroic/Prefixes/h")),
         found(QStringLiteral("home/Games/Starsiege/base"), QStringLiteral("Folder: ~/Games/Starsiege")),
         found(steam + QStringLiteral("/compatdata/1/pfx/drive_c/Tribes/base"),
               QStringLiteral("Steam (Proton): ~/.local/share/Steam/steamapps/compatdata/1/pfx")),
         found(steam + QStringLiteral("/common/Tribes/base"),
               QStringLiteral("Steam: ~/.local/share/Steam/steamapps/common/Tribes")),
         found(QStringLiteral("home/.local/share/wineprefixes/w/drive_c/Tribes/base"),
               QStringLiteral("Wine (winetricks): ~/.local/share/wineprefixes/w")),
         found(QStringLiteral("home/.PlayOnLinux/wineprefix/p/drive_c/Tribes/base"),
               QStringLiteral("PlayOnLinux: ~/.PlayOnLinux/wineprefix/p")),
         found(QStringLiteral("home/Tribes/base"), QStringLiteral("Folder: ~/Tribes"))});
#endif
}

// Lays the tree, fills the places from the row and searches once. The comparison is of whole
// lists, so a missing, extra, doubled or misplaced find fails the row.
void TestGameSearch::find()
{
    QFETCH(QStringList, layout);
    QFETCH(QStringList, drives);
    QFETCH(QStringList, programFiles);
    QFETCH(QStringList, prefixes);
    QFETCH(QStringList, xdg);
    QFETCH(QStringList, expected);
    lay(layout);
    // A failed check inside lay() has already marked the test as failed, but only this ends it.
    if (QTest::currentTestFailed())
        return;

    GameSearchPlaces places = placesWithHome();
    places.drives = paths(drives);
    places.programFilesFolders = paths(programFiles);
    places.winePrefixes = paths(prefixes);
    // The two entries belong together: a row that gives a configuration folder has to give a data
    // folder after it.
    if (!xdg.isEmpty()) {
        places.configHome = path(xdg.at(0));
        places.dataHome = path(xdg.at(1));
    }
    const FoundInstalls installs = FindTribesInstalls(places);
    // Compared before the loop below, so that a wrong list is reported as such and not as some
    // folder that does not exist.
    QCOMPARE(described(installs), expected);
    // Every base folder found is one an install can use: it holds nothing
    // yet, but exists, beside Tribes.exe.
    for (const FoundInstall &install : installs)
        QVERIFY2(QFileInfo(install.baseFolder).isDir(), qPrintable(install.baseFolder));
}

#ifndef Q_OS_WIN
// Rows for the drive list, which shows prefixes whether or not they hold the game. Its labels
// begin with a drive letter and name the prefix in brackets.
void TestGameSearch::prefixes_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("winePrefixes"); // $WINEPREFIX
    QTest::addColumn<QStringList>("expected");
    // The home folder's hidden folders holding prefixes beyond those the
    // search always looks under.
    QTest::addColumn<QStringList>("hiddenRoots");

    const QStringList none;
    const QString steam = QStringLiteral("home/.local/share/Steam");
    // "empty" has no drive_c and "bare" is an installation outside any prefix, so neither gives a
    // drive. ~/.wine is listed although the game is not in it.
    QTest::newRow("prefixes with and without the game; a game folder is none")
        << QStringList{QStringLiteral("home/.wine/drive_c/"), QStringLiteral("home/Games/empty/"),
                       QStringLiteral("home/Games/bare/Tribes.exe"), QStringLiteral("home/Games/bare/base/")}
               + tribes(QStringLiteral("home/Games/tribes/drive_c/Tribes"))
        << none
        << QStringList{found(QStringLiteral("home/.wine/drive_c"), QStringLiteral("C: (~/.wine)")),
                       found(QStringLiteral("home/Games/tribes/drive_c"), QStringLiteral("C: (~/Games/tribes)"))}
        << none;
    // $WINEPREFIX comes before the default prefix, and its folder in the home, ".wine-tribes", is
    // expected to be added to the hidden folders that hold prefixes.
    QTest::newRow("$WINEPREFIX first, its hidden folder a prefix root")
        << QStringList{QStringLiteral("home/.wine/drive_c/"), QStringLiteral("home/.wine-tribes/drive_c/")}
        << QStringList{QStringLiteral("home/.wine-tribes")}
        << QStringList{found(QStringLiteral("home/.wine-tribes/drive_c"), QStringLiteral("C: (~/.wine-tribes)")),
                       found(QStringLiteral("home/.wine/drive_c"), QStringLiteral("C: (~/.wine)"))}
        << QStringList{QStringLiteral(".wine-tribes")};
    // Label, drive folder and hidden name must all be free of the slash; the loop in the test
    // checks the first two once more for every prefix.
    QTest::newRow("$WINEPREFIX with a trailing slash")
        << QStringList{QStringLiteral("home/.wine-tribes/drive_c/")}
        << QStringList{QStringLiteral("home/.wine-tribes/")}
        << QStringList{found(QStringLiteral("home/.wine-tribes/drive_c"), QStringLiteral("C: (~/.wine-tribes)"))}
        << QStringList{QStringLiteral(".wine-tribes")};
    // Wine's own links: every drive letter to a folder is a drive, but the
    // one to the root (listed already) and those to nothing; serial ports
    // and raw devices are none.
    QTest::newRow("every drive letter of a prefix")
        << QStringList{QStringLiteral("home/.wine/drive_c/"),
                       QStringLiteral("home/.wine/dosdevices/c: -> home/.wine/drive_c"),
                       QStringLiteral("home/.wine/dosdevices/d: -> media/games"),
                       QStringLiteral("media/games/"),
                       QStringLiteral("home/.wine/dosdevices/e: -> media/gone"),
                       QStringLiteral("home/.wine/dosdevices/f: -> home"),
                       QStringLiteral("home/.wine/dosdevices/z: -> /"),
                       QStringLiteral("home/.wine/dosdevices/d:: -> /dev/null"),
                       QStringLiteral("home/.wine/dosdevices/com1 -> /dev/null")}
        << none
        << QStringList{found(QStringLiteral("home/.wine/drive_c"), QStringLiteral("C: (~/.wine)")),
                       found(QStringLiteral("media/games"), QStringLiteral("D: (~/.wine)")),
                       found(QStringLiteral("home"), QStringLiteral("F: (~/.wine)"))}
        << none;
    // The name comes from the app manifest and belongs to the prefix, so G: carries it as C: does,
    // although "library" itself lies outside the prefix.
    QTest::newRow("a launcher's prefix labels its drives by the same name")
        << QStringList{steam + QStringLiteral("/steamapps/compatdata/5/pfx/drive_c/"), QStringLiteral("library/"),
                       steam + QStringLiteral("/steamapps/compatdata/5/pfx/dosdevices/g: -> library"),
                       steam + QStringLiteral("/steamapps/appmanifest_5.acf = \"AppState\" { \"name\" \"Tribes\" }")}
        << none
        << QStringList{found(steam + QStringLiteral("/steamapps/compatdata/5/pfx/drive_c"),
                             QStringLiteral("C: (Steam: Tribes)")),
                       found(QStringLiteral("library"), QStringLiteral("G: (Steam: Tribes)"))}
        << none;
    // ".elsewhere" is hidden but lies beside the home folder. It is listed as a drive and must not
    // be reported as a hidden folder of the home.
    QTest::newRow("a prefix outside the home folder adds no hidden folder")
        << QStringList{QStringLiteral(".elsewhere/drive_c/")} << QStringList{QStringLiteral(".elsewhere")}
        << QStringList{found(QStringLiteral(".elsewhere/drive_c"), QStringLiteral("C: ({root}/.elsewhere)"))} << none;
    // Three sources of a name, tried for each id: the manifest for 228980, the player's own
    // shortcuts for 3000000000, and the bare id for 77, which neither knows. "Other" has the id
    // just below, so a match that is nearly right would show. 78 has no pfx folder and is no
    // prefix.
    QTest::newRow("Proton prefixes by their games' names, else by their ids")
        << QStringList{steam + QStringLiteral("/steamapps/compatdata/228980/pfx/drive_c/"),
                       steam
                           + QStringLiteral("/steamapps/appmanifest_228980.acf = \"AppState\"\n{\n\t\"appid\"\t\t"
                                            "\"228980\"\n\t\"name\"\t\t\"Steamworks Common Redistributables\"\n}\n"),
                       steam + QStringLiteral("/steamapps/compatdata/3000000000/pfx/drive_c/"),
                       steam + QStringLiteral("/userdata/1234/config/shortcuts.vdf %= ")
                           + QString::fromLatin1(
                               shortcutsVdf({{2999999999u, "Other"}, {3000000000u, "Tribes"}}).toPercentEncoding()),
                       steam + QStringLiteral("/steamapps/compatdata/77/pfx/drive_c/"),
                       steam + QStringLiteral("/steamapps/compatdata/78/shadercache/")}
        << none
        << QStringList{found(steam + QStringLiteral("/steamapps/compatdata/228980/pfx/drive_c"),
                             QStringLiteral("C: (Steam: Steamworks Common Redistributables)")),
                       found(steam + QStringLiteral("/steamapps/compatdata/3000000000/pfx/drive_c"),
                             QStringLiteral("C: (Steam: Tribes)")),
                       found(steam + QStringLiteral("/steamapps/compatdata/77/pfx/drive_c"),
                             QStringLiteral("C: (Steam: 77)"))}
        << none;
    // The manifest lies in the same library as the prefix, not in Steam's own folder, so the name
    // has to be looked up library by library.
    QTest::newRow("Proton prefix in a further Steam library")
        << QStringList{steam
                           + QStringLiteral("/steamapps/libraryfolders.vdf = \"libraryfolders\" { \"1\" { "
                                            "\"path\" \"{root}/library\" } }"),
                       QStringLiteral("library/steamapps/compatdata/5/pfx/drive_c/"),
                       QStringLiteral("library/steamapps/appmanifest_5.acf = \"AppState\" { \"name\" \"Five\" }")}
        << none
        << QStringList{found(QStringLiteral("library/steamapps/compatdata/5/pfx/drive_c"),
                             QStringLiteral("C: (Steam: Five)"))}
        << none;
    // A name is the last part of the prefix's path. "default" is a prefix here and also the folder
    // of another one, so both are listed. For Lutris the name is the prefix folder's, not that of
    // the game file.
    QTest::newRow("launchers' prefixes by the names they give them")
        << QStringList{QStringLiteral("home/.config/lutris/games/tribes-1.yml = game:\n  prefix: "
                                      "{root}/home/lutris-tribes\n"),
                       QStringLiteral("home/lutris-tribes/drive_c/"),
                       QStringLiteral("home/Games/Heroic/Prefixes/default/drive_c/"),
                       QStringLiteral("home/Games/Heroic/Prefixes/default/Tribes/drive_c/"),
                       QStringLiteral("home/.local/share/wineprefixes/t/drive_c/"),
                       QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c/"),
                       QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c/")}
        << none
        << QStringList{found(QStringLiteral("home/lutris-tribes/drive_c"),
                             QStringLiteral("C: (Lutris: lutris-tribes)")),
                       found(QStringLiteral("home/Games/Heroic/Prefixes/default/drive_c"),
                             QStringLiteral("C: (Heroic: default)")),
                       found(QStringLiteral("home/Games/Heroic/Prefixes/default/Tribes/drive_c"),
                             QStringLiteral("C: (Heroic: Tribes)")),
                       found(QStringLiteral("home/.local/share/wineprefixes/t/drive_c"),
                             QStringLiteral("C: (winetricks: t)")),
                       found(QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c"),
                             QStringLiteral("C: (Bottles: Games)")),
                       found(QStringLiteral("home/.PlayOnLinux/wineprefix/Tribes/drive_c"),
                             QStringLiteral("C: (PlayOnLinux: Tribes)"))}
        << none;
    // A second bottle called "Games", in the place Flatpak uses.
    const QString flatpak = QStringLiteral("home/.var/app/com.usebottles.bottles/data/bottles/bottles/Games");
    // By name alone both would read "C: (Bottles: Games)". When two labels clash, both get their
    // paths instead, the first no less than the second.
    QTest::newRow("two that would read alike are told apart by their places")
        << QStringList{QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c/"),
                       flatpak + QStringLiteral("/drive_c/")}
        << none
        << QStringList{found(QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c"),
                             QStringLiteral("C: (Bottles: ~/.local/share/bottles/bottles/Games)")),
                       found(flatpak + QStringLiteral("/drive_c"),
                             QStringLiteral(
                                 "C: (Bottles: ~/.var/app/com.usebottles.bottles/data/bottles/bottles/Games)"))}
        << none;
    // The link in ~/Games leads back to ~/.wine, which keeps the label it got first.
    QTest::newRow("a prefix reached twice is listed once")
        << QStringList{QStringLiteral("home/.wine/drive_c/"), QStringLiteral("home/Games/again -> home/.wine")} << none
        << QStringList{found(QStringLiteral("home/.wine/drive_c"), QStringLiteral("C: (~/.wine)"))} << none;
}

// Checks the prefixes found, then some rules that hold for every one of them, then that a combined
// search agrees with the separate ones.
void TestGameSearch::prefixes()
{
    QFETCH(QStringList, layout);
    QFETCH(QStringList, winePrefixes);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, hiddenRoots);
    lay(layout);
    if (QTest::currentTestFailed())
        return;

    GameSearchPlaces places = placesWithHome();
    places.winePrefixes = paths(winePrefixes);
    const WinePrefixes prefixes = FindWinePrefixes(places);
    QCOMPARE(described(prefixes), expected);
    for (const WinePrefix &prefix : prefixes) {
        QVERIFY2(QFileInfo(prefix.driveC).isDir(), qPrintable(prefix.driveC));
        // A doubled slash would come from joining "/drive_c" to a prefix given with a slash at its
        // end.
        QVERIFY2(!prefix.driveC.contains(QStringLiteral("//")), qPrintable(prefix.driveC));
        // The same slash in a label would stand right before the closing bracket.
        QVERIFY2(!prefix.label.contains(QStringLiteral("/)")), qPrintable(prefix.label));
        // Both sides are cleaned, so this asks for the same place, not the same spelling.
        QCOMPARE(QDir::cleanPath(prefix.folder + QStringLiteral("/drive_c")), QDir::cleanPath(prefix.driveC));
    }
    // The five fixed names come first, in this order, whether or not the folders exist. A name is
    // added after them only when a prefix found lies in some other hidden folder of the home.
    QCOMPARE(HiddenPrefixRoots(places.home, prefixes),
             QStringList({QStringLiteral(".wine"), QStringLiteral(".local"), QStringLiteral(".steam"),
                          QStringLiteral(".var"), QStringLiteral(".PlayOnLinux")})
                 + hiddenRoots);

    // One search finds both, as each alone finds it.
    const GameSearchResult both = SearchForGame(places);
    QCOMPARE(described(both.prefixes), expected);
    QCOMPARE(described(both.installs), described(FindTribesInstalls(places)));
}

// A case-sensitive file system holds "Base" and "BASE" side by side. Its listing need not follow
// the order of making, so both orders are tried and the test looks up which one comes first.
void TestGameSearch::baseFolderIsTheOneWineOpens_data()
{
    QTest::addColumn<QStringList>("made"); // the base folders, in the order made
    QTest::newRow("Base, then BASE") << QStringList{QStringLiteral("Base"), QStringLiteral("BASE")};
    QTest::newRow("BASE, then Base") << QStringList{QStringLiteral("BASE"), QStringLiteral("Base")};
}

// Works out the expected folder by doing what Wine does, then asks the search for its choice.
// Picking the other folder would put files where the game never looks.
void TestGameSearch::baseFolderIsTheOneWineOpens()
{
    QFETCH(QStringList, made);
    const QString install = QStringLiteral("home/.wine/drive_c/Dynamix/Tribes");
    QStringList layout{install + QStringLiteral("/Tribes.exe")};
    for (const QString &name : made)
        layout << install + QLatin1Char('/') + name + QLatin1Char('/');
    lay(layout);
    if (QTest::currentTestFailed())
        return;

    // Wine, asked for "base" where there is none, opens the first match in
    // the folder's own listing order.
    QString opened;
    // readdir gives the names in the file system's own order, which is the point here; a sorted
    // listing would name a fixed winner.
    DIR *dir = ::opendir(QFile::encodeName(path(install)).constData());
    QVERIFY(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // Only the first match is kept. There is no plain "base" among the names, so an exact
        // match cannot decide it.
        if (opened.isEmpty() && name.compare(QLatin1String("base"), Qt::CaseInsensitive) == 0)
            opened = name;
    }
    ::closedir(dir);

    const FoundInstalls installs = FindTribesInstalls(placesWithHome());
    QCOMPARE(described(installs),
             QStringList{found(install + QLatin1Char('/') + opened, QStringLiteral("Wine: ~/.wine"))});
}

// One table for two questions: whether a text is a Windows path at all, and which folder it leads
// to. The tree is the same for every row and is laid in the test itself.
void TestGameSearch::windowsPathThroughThePrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows");   // whether it is a Windows path at all
    QTest::addColumn<QString>("folder"); // below the temporary folder; empty: none

    QTest::newRow("a Linux path") << QStringLiteral("/home/p/Tribes/base") << false << QString();
    QTest::newRow("a relative Linux path") << QStringLiteral("Tribes/base") << false << QString();
    // A colon must be followed by a separator or by nothing, so that a Linux name such as "C:base"
    // is not taken for a drive.
    QTest::newRow("a letter and a colon in a name") << QStringLiteral("C:base") << false << QString();
    QTest::newRow("backslashes") << QStringLiteral("C:\\Dynamix\\Tribes\\base") << true
                                 << QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base");
    // Slashes count as separators, a run of them counts as one, and each part is matched in any
    // case, with the names on disk in the result.
    QTest::newRow("slashes, another case, doubled separators")
        << QStringLiteral("c://dynamix/TRIBES\\Base\\") << true
        << QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base");
    // The two leading ".." stay at the top of the drive. Then Dynamix, nothing for ".", Sierra,
    // and ".." back to Dynamix. There is no Dynamix/Sierra on disk, so the dots have to be worked
    // out on the text before any folder is looked up.
    QTest::newRow("dots, and .. stopping at the drive's top")
        << QStringLiteral("C:\\..\\..\\Dynamix\\.\\Sierra\\..\\Tribes\\base") << true
        << QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base");
    // A bare letter and colon gives the folder the drive leads to, without a slash added.
    QTest::newRow("a drive's top") << QStringLiteral("D:") << true << QStringLiteral("games");
    QTest::newRow("another drive") << QStringLiteral("D:\\Tribes") << true << QStringLiteral("games/Tribes");
    // Still a Windows path, so the caller can say that it was understood but leads nowhere.
    QTest::newRow("a drive no prefix has") << QStringLiteral("E:\\Tribes") << true << QString();
    // Z: leads to the file system's root: no drive of the lists, still one of Wine's.
    QTest::newRow("through Z:, the root")
        << QStringLiteral("Z:{root}\\games\\tribes") << true << QStringLiteral("games/Tribes");
    QTest::newRow("a folder that is not there") << QStringLiteral("C:\\Sierra\\Tribes") << true << QString();
    // The file exists, yet the answer must be a folder.
    QTest::newRow("a file, not a folder") << QStringLiteral("C:\\Dynamix\\Tribes\\Tribes.exe") << true << QString();
}

void TestGameSearch::windowsPathThroughThePrefixes()
{
    QFETCH(QString, text);
    QFETCH(bool, windows);
    QFETCH(QString, folder);
    // One prefix with three ways out: its own drive_c, d: to a folder outside the home, and z: to
    // the root. No link for c: is made, so C: has to work without one.
    lay(tribes(QStringLiteral("home/.wine/drive_c/Dynamix/Tribes"))
        << QStringLiteral("home/.wine/dosdevices/d: -> games") << QStringLiteral("home/.wine/dosdevices/z: -> /")
        << QStringLiteral("games/Tribes/"));
    if (QTest::currentTestFailed())
        return;
    // The temporary folder takes its Windows form: /tmp/a turns into \tmp\a, and the row's text
    // into Z:\tmp\a\games\tribes. The folder on disk is "Tribes", so the case is resolved on this
    // route too.
    text.replace(QStringLiteral("{root}"), QDir::toNativeSeparators(m_dir->path()).replace(u'/', u'\\'));

    QCOMPARE(IsWindowsPath(text), windows);
    // There is nothing to resolve in a text that is no Windows path.
    if (!windows)
        return;
    const WinePrefixes prefixes = FindWinePrefixes(placesWithHome());
    const WindowsPathResolution resolved = ResolveWindowsPath(text, prefixes);
    // The message begins by naming the path in both outcomes, found or not.
    QVERIFY2(resolved.message.startsWith(text + QStringLiteral(" is a Windows path")), qPrintable(resolved.message));
    QCOMPARE(resolved.folder, folder.isEmpty() ? QString() : path(folder));
    // Without a folder, the message ends in the prefixes that were searched, here the single one,
    // so the user can see where was looked.
    if (folder.isEmpty())
        QVERIFY2(resolved.message.endsWith(path(QStringLiteral("home/.wine"))), qPrintable(resolved.message));
}
#endif

// The folders a game file lists: Steam's library folders, Heroic's Wine
// prefixes.
void TestGameSearch::foldersListedInGameFiles_data()
{
    // The reader is part of the row, so the Steam and Heroic rows share the columns. Expected
    // lists are in the order in which the reader gives them.
    QTest::addColumn<FolderListReader>("read");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    // An entry holds more than its path; the empty label, the content id and the nested "apps" map
    // yield nothing.
    QTest::newRow("Steam libraries: entries with their paths")
        << &ReadSteamLibraryFolders
        << QByteArray(
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
               "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"123\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n"
               "\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n")
        << QStringList{QStringLiteral("/home/me/.local/share/Steam"), QStringLiteral("/mnt/games/SteamLibrary")};
    // Numbered keys with text are libraries. "ContentStatsID" has a number for its value, but it
    // is the key that counts.
    QTest::newRow("Steam libraries: older layout: numbered folders under the root")
        << &ReadSteamLibraryFolders
        << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n"
                      "\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"/mnt/games\"\n\t\"2\"\t\t\"/srv/steam\"\n}\n")
        << QStringList{QStringLiteral("/mnt/games"), QStringLiteral("/srv/steam")};
    // Several liberties of the format at once: quotes left out, PATH in capitals, a comment, and a
    // condition in square brackets after a value. In the file the first path has two backslashes
    // and escaped quotes; reading gives one backslash and plain quotes.
    QTest::newRow("Steam libraries: escapes, comments, bare words, a condition")
        << &ReadSteamLibraryFolders
        << QByteArray("// written by Steam\nlibraryfolders { 0 { \"PATH\" \"D:\\\\Steam \\\"Library\\\"\" [$WIN32] "
                      "\"label\" x } // the end\n 1 { path /srv/s } }")
        << QStringList{QStringLiteral("D:\\Steam \"Library\""), QStringLiteral("/srv/s")};
    // Three wrong depths: beside the root, directly under it, and one map too deep inside an
    // entry. A path counts only as a direct field of a numbered entry.
    QTest::newRow("Steam libraries: a path outside an entry is not a library")
        << &ReadSteamLibraryFolders
        << QByteArray("\"path\" \"/a\"\n\"libraryfolders\" { \"path\" \"/b\" \"0\" { \"x\" { \"path\" \"/c\" } } }")
        << QStringList();
    // The bytes C3 A4 are one character, so the text must be decoded as UTF-8 and not byte by
    // byte.
    QTest::newRow("Steam libraries: file in UTF-8")
        << &ReadSteamLibraryFolders << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/mnt/Sp\xc3\xa4le\" } }")
        << QStringList{QStringLiteral("/mnt/Sp\u00e4le")};
    // The object also holds a flag, a nested object and, beside it, plain values. Only the text
    // under "winePrefix" is taken.
    QTest::newRow("Heroic prefixes: as Heroic writes it")
        << &ReadHeroicWinePrefixes
        << QByteArray(
               "{\n  \"Tribes\": {\n    \"autoInstallDxvk\": true,\n    \"winePrefix\": "
               "\"/home/me/Games/Heroic/Prefixes/default/Tribes\",\n    \"wineVersion\": {\"bin\": \"/usr/bin/wine\", "
               "\"name\": \"Wine Default\", \"type\": \"wine\"}\n  },\n  \"version\": \"v0\",\n  \"explicit\": "
               "true\n}\n")
        << QStringList{QStringLiteral("/home/me/Games/Heroic/Prefixes/default/Tribes")};
    // The result is in the order of the keys, a before b, although b comes first in the file.
    // Objects inside an array are searched as well. An empty string and the array given for "c"
    // name no folder and are left out.
    QTest::newRow("Heroic prefixes: several, by key; empty and non-text ones skipped")
        << &ReadHeroicWinePrefixes
        << QByteArray("{\"b\": {\"winePrefix\": \"/b\"}, \"a\": [{\"winePrefix\": \"/a\"}, {\"winePrefix\": \"\"}],"
                      " \"c\": {\"winePrefix\": [\"/c\"]}}")
        << QStringList{QStringLiteral("/a"), QStringLiteral("/b")};
    // JSON keys are exact, unlike those of Steam's format, where "PATH" in the row above counts.
    QTest::newRow("Heroic prefixes: a key in another case is another key")
        << &ReadHeroicWinePrefixes << QByteArray("{\"x\": {\"wineprefix\": \"/x\"}}") << QStringList();
}

// The readers take bytes and return a list, so neither files nor a search are needed here.
void TestGameSearch::foldersListedInGameFiles()
{
    QFETCH(FolderListReader, read);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QCOMPARE(read(content), expected);
}

#ifndef Q_OS_WIN
// Rows for the YAML reader. A key that is missing, null or not a plain text is expected as an
// empty string, the same as an empty value.
void TestGameSearch::lutrisGameConfig_data()
{
    QTest::addColumn<QByteArray>("yml");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("exe");

    QTest::newRow("as Lutris writes it") << QByteArray(
        "game:\n  arch: win32\n  exe: /home/me/Games/tribes/drive_c/Tribes/Tribes.exe\n"
        "  prefix: /home/me/Games/tribes\n  working_dir: /home/me/Games/tribes/drive_c/Tribes/\n"
        "system: {}\nwine:\n  version: lutris-7.2\n")
                                         << QStringLiteral("/home/me/Games/tribes")
                                         << QStringLiteral("/home/me/Games/tribes/drive_c/Tribes/Tribes.exe");
    // In single quotes YAML writes an apostrophe twice; in double quotes a backslash is an escape,
    // so the two in the file become one. The comment after the first value and the carriage
    // returns belong to neither.
    QTest::newRow("quoted, with a comment, CR LF")
        << QByteArray("# Tribes\r\ngame:\r\n    prefix: '/home/me/it''s mine' # mine\r\n"
                      "    exe: \"C:\\\\Tribes\\\\Tribes.exe\"\r\n")
        << QStringLiteral("/home/me/it's mine") << QStringLiteral("C:\\Tribes\\Tribes.exe");
    // A plain value that goes on in the next line is joined with one space, whatever the indent.
    // In double quotes a backslash at the line's end joins without a space, so "a" and "b" make
    // "ab".
    QTest::newRow("long values folded onto the next lines")
        << QByteArray("game:\n  prefix: /home/me/Games/a folder with a name\n    long enough to fold\n"
                      "  exe: \"/home/me/x/a\\\n    b/Tribes.exe\"\nsystem: {}\n")
        << QStringLiteral("/home/me/Games/a folder with a name long enough to fold")
        << QStringLiteral("/home/me/x/ab/Tribes.exe");
    // Four prefixes and one right place: directly under the top-level "game". The one in "options"
    // stands before it and is one level too deep.
    QTest::newRow("only the game section counts")
        << QByteArray("wine:\n  prefix: /not/this\nprefix: /nor/this\ngame:\n  options:\n    prefix: /deeper\n"
                      "  prefix: /this\n")
        << QStringLiteral("/this") << QString();
    // A "|" block keeps its final line break, and the value is passed on unchanged. The alias
    // refers to an anchor that was never set: "exe" stays empty, and the prefix read before it is
    // kept.
    QTest::newRow("a literal block keeps its line break, an alias of nothing names nothing")
        << QByteArray("game:\n  prefix: |\n    /a/block\n  exe: *alias\n") << QStringLiteral("/a/block\n") << QString();
    // The minus drops the last line break. ">" joins the lines with a space, which gives "/b
    // c.exe".
    QTest::newRow("block scalars without their line breaks")
        << QByteArray("game:\n  prefix: |-\n    /a/block\n  exe: >-\n    /b\n    c.exe\n") << QStringLiteral("/a/block")
        << QStringLiteral("/b c.exe");
    // The anchor is outside the game section, so values have to be remembered from the whole
    // document, not just from the part of interest.
    QTest::newRow("an anchored value and its alias")
        << QByteArray("home: &p /home/me/p\ngame:\n  prefix: *p\n  exe: *p\n") << QStringLiteral("/home/me/p")
        << QStringLiteral("/home/me/p");
    // The second document has both keys. Taking either from it would mix two games.
    QTest::newRow("only the first document")
        << QByteArray("game: {prefix: /one}\n---\ngame: {prefix: /two, exe: t.exe}\n") << QStringLiteral("/one")
        << QString();
    // The later section replaces the earlier as a whole: the program of the first is not carried
    // over to the second.
    QTest::newRow("a second game section replaces the first")
        << QByteArray("game:\n  prefix: /one\n  exe: a.exe\ngame:\n  prefix: /two\n") << QStringLiteral("/two")
        << QString();
    // Quotes make it the text "null", a possible folder name; without them it is YAML's null and
    // names nothing.
    QTest::newRow("quoted null is text") << QByteArray("game:\n  prefix: 'null'\n  exe: null\n")
                                         << QStringLiteral("null") << QString();
    // The three bytes EF BB BF come before "game" and must not become part of the key, or the
    // section would not be recognised.
    QTest::newRow("a byte order mark and a name in UTF-8")
        << QByteArray("\xef\xbb\xbfgame:\n  prefix: /home/j\xc3\xbcrgen/p\n") << QStringLiteral("/home/j\u00fcrgen/p")
        << QString();
    // "~" is another spelling of null in YAML, not the home folder.
    QTest::newRow("null and empty") << QByteArray("game:\n  prefix: ~\n  exe:\n") << QString() << QString();
    // The nested values look like paths but belong to other keys or to a list, so they may not
    // slip into "prefix" and "exe".
    QTest::newRow("a mapping in the key's place")
        << QByteArray("game:\n  prefix:\n    path: /x\n  exe:\n    - /y\n") << QString() << QString();
    QTest::newRow("game as a flow mapping")
        << QByteArray("game: {prefix: /x, exe: 'drive_c/Tribes/Tribes.exe'}\nsystem: {}\n") << QStringLiteral("/x")
        << QStringLiteral("drive_c/Tribes/Tribes.exe");
    QTest::newRow("a list or a mapping in a flow mapping names nothing")
        << QByteArray("game: {prefix: [/x], exe: {path: /y}}\n") << QString() << QString();
    // The mapping is an item of a list here, and a "game" found there does not count.
    QTest::newRow("not a mapping at the top") << QByteArray("- game: {prefix: /x}\n") << QString() << QString();
}

void TestGameSearch::lutrisGameConfig()
{
    QFETCH(QByteArray, yml);
    QFETCH(QString, prefix);
    QFETCH(QString, exe);
    const LutrisGameConfig config = ReadLutrisGameConfig(yml);
    QCOMPARE(config.prefix, prefix);
    QCOMPARE(config.exe, exe);
}
#endif

// Rows for the name in an app manifest, the file in which Steam describes one installed app.
void TestGameSearch::steamAppManifestName_data()
{
    QTest::addColumn<QByteArray>("acf");
    QTest::addColumn<QString>("expected");

    // "UserConfig" has a name of its own. It lies one map deeper, so it is not the app's.
    QTest::newRow("as Steam writes it") << QByteArray(
        "\"AppState\"\n{\n\t\"appid\"\t\t\"228980\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t"
        "\"Steamworks Common Redistributables\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"UserConfig\"\n\t{\n"
        "\t\t\"name\"\t\t\"not this one\"\n\t}\n}\n")
                                        << QStringLiteral("Steamworks Common Redistributables");
    // Key and root are matched without regard to case. When a name is given twice, the first one
    // stands.
    QTest::newRow("the first name, escapes undone, in any case of the key")
        << QByteArray("AppState { NAME \"Tribes \\\"Classic\\\"\" name \"second\" }")
        << QStringLiteral("Tribes \"Classic\"");
    // The name stands before the root instead of in it, and a manifest whose root is empty has
    // none.
    QTest::newRow("none under the root") << QByteArray("\"name\" \"x\" AppState { }") << QString();
    QTest::newRow("in UTF-8") << QByteArray("AppState { name \"Sp\xc3\xa4le\" }") << QStringLiteral("Sp\u00e4le");
}

void TestGameSearch::steamAppManifestName()
{
    QFETCH(QByteArray, acf);
    QFETCH(QString, expected);
    QCOMPARE(ReadSteamAppManifestName(acf), expected);
}

void TestGameSearch::steamShortcuts_data()
{
    QTest::addColumn<QByteArray>("vdf");
    QTest::addColumn<QStringList>("expected");

    // Both ids need the 32nd bit. Read as signed, 3000000000 would come out as 3000000000 -
    // 4294967296 = -1294967296, and no compatdata folder has that name.
    const QByteArray two = shortcutsVdf({{3000000000u, "Tribes"}, {2147483649u, "Sp\xc3\xa4le"}});
    QTest::newRow("as Steam writes it, ids past 2^31")
        << two << QStringList{QStringLiteral("3000000000=Tribes"), QStringLiteral("2147483649=Sp\u00e4le")};
    // The cut falls right where the second name begins. The first entry was complete and is kept,
    // while the second is dropped although its id was read.
    QTest::newRow("cut short: the entries before the cut")
        << two.left(two.indexOf("Sp")) << QStringList{QStringLiteral("3000000000=Tribes")};
    // The length of an unknown type's value cannot be known, so nothing after it can be found
    // again. Id and name of the first entry came before it, but the entry was not closed and does
    // not count.
    QTest::newRow("an unknown type ends the reading")
        << two.left(two.indexOf("\x02IsHidden")) + '\x09' + two.mid(two.indexOf("\x02IsHidden")) << QStringList();
    // The reader has to step over fields it does not want by their size: four bytes for type 03,
    // eight for 07 and for 0A. If it misjudged one, it would miss the id after them. The 0B closes
    // the entry here in place of an 08.
    QTest::newRow("older keys' case, fields of every fixed size") << bytes("\0shortcuts\0\0"
                                                                           "0\0\x01"
                                                                           "appname\0Tribes\0\x03"
                                                                           "f\0abcd\x07u\0abcdefgh\x0as\0abcdefgh"
                                                                           "\x02"
                                                                           "AppID\0\x01\0\0\0\x0b\x08\x08")
                                                                  << QStringList{QStringLiteral("1=Tribes")};
    // The first entry has a name and no id. The second has the id 5 and a name made of one space,
    // which counts as none.
    QTest::newRow("without an id or a name, an entry is none") << bytes("\0shortcuts\0\0"
                                                                        "0\0\x01"
                                                                        "AppName\0Tribes\0\x08\0"
                                                                        "1\0\x02"
                                                                        "appid\0\x05\0\0\0"
                                                                        "\x01"
                                                                        "AppName\0 \0\x08\x08\x08")
                                                               << QStringList();
    // The first pair stands before "shortcuts", the second directly in it. Each has both an id and
    // a name, so only the place is wrong.
    QTest::newRow("fields outside an entry count for none") << bytes("\x02"
                                                                     "appid\0\x01\0\0\0\x01"
                                                                     "AppName\0x\0\0shortcuts\0\x02"
                                                                     "appid\0\x02\0\0\0\x01"
                                                                     "AppName\0y\0\x08")
                                                            << QStringList();
}

void TestGameSearch::steamShortcuts()
{
    QFETCH(QByteArray, vdf);
    QFETCH(QStringList, expected);
    QCOMPARE(describedShortcuts(ReadSteamShortcuts(vdf)), expected);
}

void TestGameSearch::readersTakeJunk_data()
{
    // What each reader makes of input that is not its format, or only
    // partly: never more than the input holds, and in one pass, so a hang
    // would show as the test's time-out.
    QTest::addColumn<QByteArray>("input");
    // What each reader should give for the same input. Junk rows expect nothing from any of them;
    // the partly readable ones name the values that survive.
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<QString>("lutrisPrefix");
    QTest::addColumn<QStringList>("heroicPrefixes");

    const QStringList none;
    // For input from which no reader may get anything.
    const auto junk = [&](const char *name, const QByteArray &input) {
        QTest::newRow(name) << input << none << QString() << none;
    };
    junk("empty", QByteArray());
    junk("blanks only", QByteArray(" \t\r\n\f\v"));
    junk("NUL bytes", QByteArray(64, '\0'));
    junk("a comment left open", QByteArray("// no end"));
    junk("a lone slash", QByteArray("/"));
    junk("a backslash at the end", QByteArray("\"path\" \"\\"));
    junk("closing braces first", QByteArray("}}}} \"path\" \"/x\" }}"));
    // 1 << 20 is 1048576. A reader that called itself for each brace would run out of stack long
    // before the end. The rows of quotes, brackets, colons and lines put the same load on other
    // paths.
    junk("a million opening braces", QByteArray(1 << 20, '{'));
    junk("a million quotes", QByteArray(1 << 20, '"'));
    junk("a million nested arrays", QByteArray(1 << 20, '['));
    // Qt's JSON parser gives up at a nesting of 1024, so with 2000 brackets the prefix inside is
    // never reached, although the text is well formed.
    junk("JSON nested beyond its depth", QByteArray(2000, '[') + "{\"winePrefix\": \"/deep\"}" + QByteArray(2000, ']'));
    junk("a million colons", QByteArray(1 << 20, ':'));
    junk("a million lines", QByteArray(1 << 20, '\n'));
    // Half a million spaces and as many tabs under an open key: measuring the indent again and
    // again from the start would take very long here.
    junk("a million indented lines under game",
         "game:\n  prefix:\n" + QByteArray(1 << 19, ' ') + '\n' + QByteArray(1 << 19, '\t'));
    // A value whose quote never closes has no known end. Neither it nor the key after it is given.
    junk("a quote left open under game", QByteArray("game:\n  prefix: '/never closed\n  exe: \"/nor this\n"));
    junk("invalid UTF-8 as JSON", QByteArray("{\"winePrefix\": \"\xff\xfe\"}"));
    // The first bytes of a Linux program. The length is passed because the literal holds NULs, and
    // "\x7f" stands apart since E would count as another hex digit.
    junk("binary", QByteArray("\x7f"
                              "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00>\x00",
                              20));

    // Partly readable: what came before the junk is kept.
    QTest::newRow("a vdf cut short") << QByteArray(
        "\"libraryfolders\" { \"0\" { \"path\" \"/one\" } \"1\" { \"path\" \"/tw")
                                     << QStringList{QStringLiteral("/one"), QStringLiteral("/tw")} << QString() << none;
    // The first prefix came before the fault and is kept; the second comes after it and must not
    // replace the first.
    QTest::newRow("YAML with junk after the game section")
        << QByteArray("game:\n  prefix: /p\n\x01\x02{{[[\n  prefix: /q\n") << none << QStringLiteral("/p") << none;

    // Random bytes, the same every run.
    QRandomGenerator random(11);
    // The generator has a fixed seed, so a row that fails once fails again with the same bytes.
    for (int i = 0; i < 8; ++i) {
        QByteArray bytes(4096, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        // Bytes drawn from the full range are held to the strict expectation: nothing at all from
        // any reader.
        QTest::newRow(qPrintable(QStringLiteral("random bytes %1").arg(i))) << bytes << none << QString() << none;
    }
    // Random bytes drawn from the formats' own characters.
    const QByteArray alphabet("{}\"\\/ \t\n:#'-|>[],pathgmerfixwinePx");
    // Text made of quotes, braces and the letters of the keys gets much further into the readers
    // than plain noise does.
    for (int i = 0; i < 8; ++i) {
        QByteArray bytes(4096, '\0');
        for (char &byte : bytes)
            byte = alphabet.at(random.bounded(alphabet.size()));
        // What these rows yield cannot be stated beforehand. The "?" tells the test to check
        // bounds instead of values.
        QTest::newRow(qPrintable(QStringLiteral("format's characters %1").arg(i)))
            << bytes << QStringList{QStringLiteral("?")} << QStringLiteral("?") << QStringList{QStringLiteral("?")};
    }
}

// Runs every reader on the same input, whatever format it resembles, since a launcher's file may
// hold anything. Rows with "?" are checked loosely and return early; the others are compared value
// by value.
void TestGameSearch::readersTakeJunk()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, libraries);
    QFETCH(QString, lutrisPrefix);
    QFETCH(QStringList, heroicPrefixes);

    const QStringList readLibraries = ReadSteamLibraryFolders(input);
#ifdef Q_OS_WIN
    // Lutris runs on Linux only.
    const struct
    {
        // Stands in for the Lutris reader's result: it repeats the expected prefix, so the
        // comparisons below compile and pass on Windows.
        QString prefix, exe;
    } lutris{lutrisPrefix, {}};
#else
    const LutrisGameConfig lutris = ReadLutrisGameConfig(input);
#endif
    const QStringList readHeroic = ReadHeroicWinePrefixes(input);
    const QString appName = ReadSteamAppManifestName(input);
    // "?": whatever comes out, as long as it is some of the input's own text.
    const auto fromInput = [&](const QString &text) { return !text.isEmpty() && text.size() <= input.size(); };
    // None of these holds a game the player added to Steam.
    QCOMPARE(describedShortcuts(ReadSteamShortcuts(input)), QStringList());
    // One column decides for the row, as the three "?" are set together.
    if (libraries == QStringList{QStringLiteral("?")}) {
        QVERIFY2(appName.isEmpty() || fromInput(appName), qPrintable(appName));
        for (const QString &library : readLibraries)
            QVERIFY2(fromInput(library), qPrintable(library));
        for (const QString &text : {lutris.prefix, lutris.exe})
            QVERIFY2(text.isEmpty() || fromInput(text), qPrintable(text));
        QVERIFY(readHeroic.isEmpty()); // random text is never JSON
        return;
    }
    QCOMPARE(readLibraries, libraries);
    // Holds even for the row with a readable vdf: its root is "libraryfolders", not "AppState".
    QCOMPARE(appName, QString());
    QCOMPARE(lutris.prefix, lutrisPrefix);
    QCOMPARE(readHeroic, heroicPrefixes);
}

// An offer is the install's label, a dash, and the base folder relative to the source. Nothing is
// looked up on disk, so the paths need not exist.
void TestGameSearch::offersSayWhereFrom_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("offer");

    // The base loses the source's path in front, which leaves drive_c/Dynamix/Tribes/base.
    QTest::newRow("Wine in the home folder") << int(FoundInstall::Origin::Wine) << QStringLiteral("/home/me/.wine")
                                             << QStringLiteral("/home/me/.wine/drive_c/Dynamix/Tribes/base")
                                             << QStringLiteral("Wine: ~/.wine \u2014 drive_c/Dynamix/Tribes/base");
    QTest::newRow("Proton") << int(FoundInstall::Origin::SteamProton)
                            << QStringLiteral("/home/me/.steam/steam/steamapps/compatdata/1234/pfx")
                            << QStringLiteral("/home/me/.steam/steam/steamapps/compatdata/1234/pfx/drive_c/Tribes/base")
                            << QStringLiteral("Steam (Proton): ~/.steam/steam/steamapps/compatdata/1234/pfx \u2014 "
                                              "drive_c/Tribes/base");
    QTest::newRow("outside the home folder") << int(FoundInstall::Origin::Lutris) << QStringLiteral("/mnt/games/tribes")
                                             << QStringLiteral("/mnt/games/tribes/drive_c/Tribes/base")
                                             << QStringLiteral("Lutris: /mnt/games/tribes \u2014 drive_c/Tribes/base");
    // "/home/meagain" begins with "/home/me" as text. The comparison has to go by whole folder
    // names, or this would read "~again/Tribes". Source and base differ by just one folder here,
    // so "base" is all that follows the dash.
    QTest::newRow("a folder beside the home folder is not in it")
        << int(FoundInstall::Origin::Folder) << QStringLiteral("/home/meagain/Tribes")
        << QStringLiteral("/home/meagain/Tribes/base") << QStringLiteral("Folder: /home/meagain/Tribes \u2014 base");
    // With nothing left after the home folder, the label is a bare ~, without a slash.
    QTest::newRow("the home folder itself")
        << int(FoundInstall::Origin::Heroic) << QStringLiteral("/home/me")
        << QStringLiteral("/home/me/drive_c/Tribes/base") << QStringLiteral("Heroic: ~ \u2014 drive_c/Tribes/base");
}

void TestGameSearch::offersSayWhereFrom()
{
    QFETCH(int, origin);
    QFETCH(QString, source);
    QFETCH(QString, base);
    QFETCH(QString, offer);
    // The origin travels through the table as an int, which needs no metatype of its own, and is
    // cast back here.
    const auto kind = static_cast<FoundInstall::Origin>(origin);
    // The home is passed with a slash at its end while the rows' sources have none, so the label
    // must come out right even for the home folder itself.
    const FoundInstall install{kind, base, source, FoundInstallLabel(kind, source, QStringLiteral("/home/me/"))};
    QCOMPARE(FoundInstallOffer(install), QDir::toNativeSeparators(offer));
}

// Checks the three promises a window relies on: the signals arrive in the thread that asked, the
// prefixes come before the installs, and the search counts as over once the installs are
// delivered.
void TestGameSearch::finderDeliversOnTheAskingThread()
{
    lay(tribes(QStringLiteral("home/Games/tribes/drive_c/Dynamix/Tribes")));
    GameSearch finder;
    QThread *deliveredOn = nullptr;
    QStringList order;
    // Both handlers append to one list, so the list records the order of the signals, which two
    // separate spies could not show.
    connect(&finder, &GameSearch::prefixesFound, this, [&] { order << QStringLiteral("prefixes"); });
    connect(&finder, &GameSearch::finished, this, [&] {
        deliveredOn = QThread::currentThread();
        order << QStringLiteral("installs");
    });
    // The spies are connected before the start, so neither signal can be missed, however fast the
    // search is.
    QSignalSpy spy(&finder, &GameSearch::finished);
    QSignalSpy prefixes(&finder, &GameSearch::prefixesFound);

    QVERIFY(finder.start(placesWithHome()));
    // Still true even if the work is already done, because the result is delivered through this
    // thread's event loop, which has not run since the start.
    QVERIFY(finder.isSearching());
    // Runs the event loop until the signal comes or the wait times out; a plain comparison would
    // block the delivery it is waiting for.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(described(spy.at(0).at(0).value<FoundInstalls>()),
             QStringList{found(QStringLiteral("home/Games/tribes/drive_c/Dynamix/Tribes/base"),
                               QStringLiteral("Wine: ~/Games/tribes"))});
    QCOMPARE(deliveredOn, QThread::currentThread());
    QVERIFY(!finder.isSearching());
    // The prefixes come just before, from the same search.
    QCOMPARE(order, (QStringList{QStringLiteral("prefixes"), QStringLiteral("installs")}));
    QCOMPARE(described(prefixes.at(0).at(0).value<WinePrefixes>()),
             QStringList{found(QStringLiteral("home/Games/tribes/drive_c"), QStringLiteral("C: (~/Games/tribes)"))});
}

// A second start during a search is refused, not queued: the count stays at one signal for the one
// search accepted.
void TestGameSearch::finderTakesOneSearchAtATime()
{
    GameSearch finder;
    QSignalSpy spy(&finder, &GameSearch::finished);
    QVERIFY(finder.start(placesWithHome()));
    QVERIFY(!finder.start(placesWithHome()));
    QTRY_COMPARE(spy.count(), 1);
    // Finding nothing is a result too: the signal comes with an empty list, so whoever waits for
    // it is not left waiting.
    QVERIFY(spy.at(0).at(0).value<FoundInstalls>().isEmpty());

    // Once reported, a new search may start, and sees what changed.
    lay(tribes(QStringLiteral("home/.wine/drive_c/Tribes")));
    // The game was laid after the first search. Finding it now shows that the places are read
    // afresh and no earlier result is reused.
    QVERIFY(finder.start(placesWithHome()));
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(described(spy.at(1).at(0).value<FoundInstalls>()),
             QStringList{found(QStringLiteral("home/.wine/drive_c/Tribes/base"), QStringLiteral("Wine: ~/.wine"))});
}

// Destroys the finder right after the start, at whatever point the search has reached. The test
// has to get through this without a crash or a hang, and no signal may follow.
void TestGameSearch::finderDestroyedWhileSearching()
{
    lay(tribes(QStringLiteral("home/.wine/drive_c/Tribes")));
    // Declared outside the block, so it outlives the finder and a late signal would still have
    // something valid to write to.
    bool delivered = false;
    {
        GameSearch finder;
        // The receiver is the test object, which lives on, so the connection ends through the
        // finder's destruction and not because the receiver has gone.
        connect(&finder, &GameSearch::finished, this, [&] { delivered = true; });
        QVERIFY(finder.start(placesWithHome()));
    }
    // The result it had posted goes with it.
    QCoreApplication::processEvents();
    // After the loop has run, whatever is still posted is sent as well, so a result left waiting
    // would have had its chance to arrive before the check.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!delivered);
}

// An event loop is all that the background search needs, so a core application without a display
// is enough.
QTEST_GUILESS_MAIN(TestGameSearch)
#include "tst_gamesearch.moc"
