// Over 400 lines because it walks every place the game is found in (Wine
// prefixes and their drives, Steam's libraries, Lutris, Heroic, the usual
// folders) and ranks what it finds; the launchers' own files are read by
// the small readers beside it.
#include "gamesearch.h"

#include "heroicgameconfig.h"
#ifndef Q_OS_WIN
#include "lutrisgameconfig.h"
#endif
#include "programfolders.h"
#include "safefile.h"
#include "steamappnames.h"
#include "steamlibraryfolders.h"
#ifdef Q_OS_WIN
#include "windowsgameplaces.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <utility>

namespace vantori {

namespace {

using Origin = FoundInstall::Origin;

// The folders, under a drive, a Program Files folder or a game folder,
// that Tribes' installers and players' habits use.
const QStringList &installFolders()
{
    static const QStringList folders{
        QStringLiteral("Dynamix/Tribes"),
        QStringLiteral("Sierra/Tribes"),
        QStringLiteral("Games/Tribes"),
        QStringLiteral("Tribes"),
    };
    return folders;
}

// Program Files folders inside a drive; Tribes is a 32-bit program.
const QStringList &programFilesNames()
{
    static const QStringList names{QStringLiteral("Program Files (x86)"), QStringLiteral("Program Files")};
    return names;
}

// Where a prefix keeps its drive C:, plain Wine's way first, then a Proton
// prefix's (Proton's own, or Heroic's and Lutris' when they run Proton).
const QStringList &driveCFolders()
{
    static const QStringList folders{QStringLiteral("drive_c"), QStringLiteral("pfx/drive_c")};
    return folders;
}

// The largest launcher file read; real ones are a few kilobytes.
constexpr qint64 kLargestLauncherFile = 1 << 20;

// A launcher's file, whole, when it is a regular file of a sane size:
// empty otherwise. A named pipe or a device in its place is never read, as
// it could block the search or never end.
QByteArray readLauncherFile(const QString &path)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason) || file.size() > kLargestLauncherFile)
        return {};
    return file.read(kLargestLauncherFile);
}

// One search: the places, the installations and prefixes found so far in
// the order found, and what was already looked at. Without `lookForGame`
// only the prefixes are listed.
struct Search
{
    const GameSearchPlaces &places;
    bool lookForGame;
    QString configHome;
    QString dataHome;
    FoundInstalls installs;
    WinePrefixes winePrefixes;
    QSet<QString> bases;    // canonical paths of the base folders found
    QSet<QString> prefixes; // canonical paths of the prefixes searched
    // The subfolders of each folder listed so far: a prefix's drive_c and
    // Program Files folders are each asked for several names.
    QHash<QString, QStringList> listings;
    // The names of the games added to Steam by the player, by app id.
    QHash<QString, QString> steamShortcuts;
    // The names launchers give the prefixes searched, by the prefix's
    // folder, where they are not the folder's own (a Proton prefix's game).
    QHash<QString, QString> prefixNames;
};

// The subfolder of `folder` called `name` in any case: the exact name
// first, else the first match in the folder's own listing order, which is
// the one Wine opens. Empty when there is none.
QString childFolder(Search &search, const QString &folder, const QString &name)
{
    QString exact = JoinPath(folder, name);
    if (QFileInfo(exact).isDir())
        return exact;
#ifdef Q_OS_WIN
    // The file system matches in any case already; and listing a drive given
    // as "C:" would list its current folder, not its root.
    Q_UNUSED(search);
    return {};
#else
    auto listing = search.listings.find(folder);
    if (listing == search.listings.end())
        listing = search.listings.insert(folder,
                                         QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                                QDir::Unsorted));
    for (const QString &entry : std::as_const(*listing)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return JoinPath(folder, entry);
    }
    return {};
#endif
}

// root + "/" + relative, each step matched in any case.
QString resolve(Search &search, const QString &root, const QString &relative)
{
    QString folder = root;
    for (const QString &name : relative.split(QLatin1Char('/'))) {
        folder = childFolder(search, folder, name);
        if (folder.isEmpty())
            return {};
    }
    return folder;
}

bool isTribesExe(const QString &name)
{
    return name.compare(QLatin1String("tribes.exe"), Qt::CaseInsensitive) == 0;
}

bool holdsTribesExe(const QString &folder)
{
    // Name filters match in any case unless told otherwise.
    return !QDir(folder).entryList({QStringLiteral("tribes.exe")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The subfolders of `folder`, in name order.
QStringList subfolders(const QString &folder)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        paths << JoinPath(folder, name);
    return paths;
}

QString underHome(const Search &search, const QString &relative)
{
    return QDir::toNativeSeparators(JoinPath(search.places.home, relative));
}

// A path a launcher's file names: "~" is the home folder; anything not
// absolute then is ignored, as it would depend on the launcher's own
// current folder.
QString launcherPath(const Search &search, const QString &path)
{
    QString expanded = path;
    if (expanded == QLatin1String("~") || expanded.startsWith(QLatin1String("~/")))
        expanded = search.places.home + expanded.mid(1);
    if (expanded.isEmpty() || !QDir::isAbsolutePath(expanded))
        return {};
    return QDir::toNativeSeparators(QDir::cleanPath(expanded));
}

// Adds the installation in `install`, if it is one, found in `source` (the
// install folder itself when empty).
void addInstall(Search &search, const QString &install, Origin origin, const QString &source = QString())
{
    if (!search.lookForGame || install.isEmpty() || !holdsTribesExe(install))
        return;
    const QString base = childFolder(search, install, QStringLiteral("base"));
    if (base.isEmpty())
        return;
    const QString identity = QFileInfo(base).canonicalFilePath();
    if (search.bases.contains(identity))
        return;
    search.bases.insert(identity);
    const QString from = source.isEmpty() ? install : source;
    search.installs << FoundInstall{origin, base, from,
                                    FoundInstallLabel(origin, from, search.places.home,
                                                      search.prefixNames.value(from))};
}

// The install folders under `folder`.
void searchFolder(Search &search, const QString &folder, Origin origin, const QString &source = QString())
{
    if (!search.lookForGame)
        return;
    for (const QString &install : installFolders())
        addInstall(search, resolve(search, folder, install), origin, source);
}

void searchDrive(Search &search, const QString &drive, Origin origin, const QString &source)
{
    searchFolder(search, drive, origin, source);
    for (const QString &name : programFilesNames()) {
        const QString programFiles = childFolder(search, drive, name);
        if (!programFiles.isEmpty())
            searchFolder(search, programFiles, origin, source);
    }
}

// True the first time a prefix is reached, however it is reached.
bool firstVisit(Search &search, const QString &prefix)
{
    const QString identity = QFileInfo(prefix).canonicalFilePath();
    if (identity.isEmpty() || search.prefixes.contains(identity))
        return false;
    search.prefixes.insert(identity);
    return true;
}

// What a launcher calls a prefix, asked only of a prefix that has a drive C:.
using PrefixName = std::function<QString()>;

void searchPrefix(Search &search, const QString &given, Origin origin, const PrefixName &name = {})
{
    // Cleaned, so that "$WINEPREFIX/" reads as the folder it names.
    const QString prefix = given.isEmpty() ? given : QDir::toNativeSeparators(QDir::cleanPath(given));
    if (prefix.isEmpty() || !firstVisit(search, prefix))
        return;
    for (const QString &folder : driveCFolders()) {
        const QString driveC = QDir::toNativeSeparators(JoinPath(prefix, folder));
        if (QFileInfo(driveC).isDir()) {
            const QString holder = QDir::toNativeSeparators(QFileInfo(driveC).path());
            const QString given = name ? name() : QString();
            if (!given.isEmpty() && given != QFileInfo(prefix).fileName())
                search.prefixNames.insert(holder, given);
            const WinePrefix found{origin,
                                   holder,
                                   driveC,
                                   WinePrefixLabel(origin, holder, given, search.places.home),
                                   WinePrefixPlace(origin, holder, given, search.places.home),
                                   ReadWineDrives(holder, driveC)};
            search.winePrefixes << found;
            for (const WineDrive &drive : found.drives)
                searchDrive(search, drive.folder, origin, holder);
            return;
        }
    }
}

void searchPrefixesIn(Search &search, const QString &collection, Origin origin)
{
    for (const QString &prefix : subfolders(collection))
        searchPrefix(search, prefix, origin);
}

// A folder the game may be run from under Wine directly, outside any
// prefix: the folder itself, or an install folder inside it.
void searchGameFolder(Search &search, const QString &folder, Origin origin)
{
    addInstall(search, folder, origin);
    searchFolder(search, folder, origin);
}

#ifndef Q_OS_WIN
// Where Lutris keeps its game files: the configuration folder older
// versions use, the data folder newer ones use, and the Flatpak's two.
QStringList lutrisGameFolders(const Search &search)
{
    return {JoinPath(search.configHome, QStringLiteral("lutris/games")),
            JoinPath(search.dataHome, QStringLiteral("lutris/games")),
            underHome(search, QStringLiteral(".var/app/net.lutris.Lutris/config/lutris/games")),
            underHome(search, QStringLiteral(".var/app/net.lutris.Lutris/data/lutris/games"))};
}
#endif

// The files of one kind in `folder`, in name order.
QStringList launcherFiles(const QString &folder, const QString &pattern)
{
    QStringList paths;
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths << JoinPath(folder, name);
    return paths;
}

#ifndef Q_OS_WIN
void searchLutrisGame(Search &search, const LutrisGameConfig &game)
{
    const QString prefix = launcherPath(search, game.prefix);
    searchPrefix(search, prefix, Origin::Lutris);
    // The program the game runs names its folder, wherever that is: inside
    // the prefix (a path within it may be relative) or a folder of its own.
    QString exe = game.exe;
    if (!prefix.isEmpty() && !exe.isEmpty() && QDir::isRelativePath(exe) && !exe.startsWith(QLatin1Char('~')))
        exe = JoinPath(prefix, exe);
    exe = launcherPath(search, exe);
    if (exe.isEmpty() || !isTribesExe(QFileInfo(exe).fileName()))
        return;
    const QString install = QFileInfo(exe).path();
    const bool inPrefix = !prefix.isEmpty() && install.startsWith(prefix + QDir::separator());
    addInstall(search, QDir::toNativeSeparators(install), Origin::Lutris, inPrefix ? prefix : QString());
}

void searchLutris(Search &search)
{
    for (const QString &folder : lutrisGameFolders(search)) {
        for (const QString &file : launcherFiles(folder, QStringLiteral("*.yml")))
            searchLutrisGame(search, ReadLutrisGameConfig(readLauncherFile(file)));
    }
}
#endif

void searchHeroic(Search &search)
{
    const QStringList folders{
        JoinPath(search.configHome, QStringLiteral("heroic/GamesConfig")),
        underHome(search, QStringLiteral(".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig")),
    };
    for (const QString &folder : folders) {
        for (const QString &file : launcherFiles(folder, QStringLiteral("*.json"))) {
            for (const QString &prefix : ReadHeroicWinePrefixes(readLauncherFile(file)))
                searchPrefix(search, launcherPath(search, prefix), Origin::Heroic);
        }
    }
    // Heroic's default place: a prefix per game, and "default", which is
    // both a prefix and, in newer versions, the folder of the per-game ones.
    const QString prefixes = underHome(search, QStringLiteral("Games/Heroic/Prefixes"));
    searchPrefixesIn(search, prefixes, Origin::Heroic);
    searchPrefixesIn(search, JoinPath(prefixes, QStringLiteral("default")), Origin::Heroic);
}

// ~/Games holds Lutris' per-game prefixes, players' own, and game folders
// run under Wine directly.
void searchGames(Search &search)
{
    for (const QString &entry : subfolders(underHome(search, QStringLiteral("Games")))) {
        searchPrefix(search, entry, Origin::Wine);
        searchGameFolder(search, entry, Origin::Folder);
    }
}

// Steam's own folders: where its installer puts it, the link it keeps in
// ~/.steam, and the Flatpak's.
QStringList steamRoots(const Search &search)
{
    QStringList roots = search.places.steamFolders;
    if (search.places.home.isEmpty())
        return roots;
    return roots
           + QStringList{JoinPath(search.dataHome, QStringLiteral("Steam")),
                         underHome(search, QStringLiteral(".local/share/Steam")),
                         underHome(search, QStringLiteral(".steam/debian-installation")),
                         underHome(search, QStringLiteral(".steam/steam")),
                         underHome(search, QStringLiteral(".steam/root")),
                         underHome(search, QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")),
                         underHome(search, QStringLiteral(".var/app/com.valvesoftware.Steam/data/Steam"))};
}

// The games the player added to Steam, from every account's shortcuts.vdf.
void readSteamShortcuts(Search &search, const QString &root)
{
    const QString accounts = childFolder(search, root, QStringLiteral("userdata"));
    for (const QString &account : subfolders(accounts)) {
        const QString config = childFolder(search, account, QStringLiteral("config"));
        if (config.isEmpty())
            continue;
        for (const SteamShortcut &shortcut :
             ReadSteamShortcuts(readLauncherFile(JoinPath(config, QStringLiteral("shortcuts.vdf"))))) {
            search.steamShortcuts.insert(QString::number(shortcut.appId), shortcut.name);
        }
    }
}

// The name of the game a Proton prefix compatdata/<id> is for: a bought
// game's from its manifest, an added one's from the shortcuts; else the id.
QString steamGameName(const Search &search, const QString &apps, const QString &appId)
{
    const QString manifest = JoinPath(apps, QStringLiteral("appmanifest_%1.acf").arg(appId));
    QString name = ReadSteamAppManifestName(readLauncherFile(manifest));
    if (!name.isEmpty())
        return name;
    return search.steamShortcuts.value(appId, appId);
}

// Every Steam library: each root that exists, and after it the libraries
// its libraryfolders.vdf lists; each once, however many names lead to it.
QStringList steamLibraries(Search &search)
{
    QStringList libraries;
    QSet<QString> seen;
    const auto add = [&](const QString &library) {
        const QString identity = QFileInfo(library).canonicalFilePath();
        if (library.isEmpty() || identity.isEmpty() || seen.contains(identity) || !QFileInfo(library).isDir())
            return false;
        seen.insert(identity);
        libraries << library;
        return true;
    };
    for (const QString &root : steamRoots(search)) {
        if (!add(root))
            continue;
        readSteamShortcuts(search, root);
        // Newer clients keep the list in config/ as well; both are read.
        for (const QString &folder : {QStringLiteral("steamapps"), QStringLiteral("config")}) {
            const QString listFolder = childFolder(search, root, folder);
            if (listFolder.isEmpty())
                continue;
            const QByteArray list = readLauncherFile(JoinPath(listFolder, QStringLiteral("libraryfolders.vdf")));
            for (const QString &library : ReadSteamLibraryFolders(list))
                add(launcherPath(search, library));
        }
    }
    return libraries;
}

void searchSteam(Search &search)
{
    for (const QString &library : steamLibraries(search)) {
        const QString apps = childFolder(search, library, QStringLiteral("steamapps"));
        if (apps.isEmpty())
            continue;
        if (const QString compatData = childFolder(search, apps, QStringLiteral("compatdata")); !compatData.isEmpty()) {
            for (const QString &prefix : subfolders(compatData)) {
                const QString appId = QFileInfo(prefix).fileName();
                searchPrefix(search, prefix, Origin::SteamProton,
                             [&search, &apps, appId] { return steamGameName(search, apps, appId); });
            }
        }
        if (!search.lookForGame)
            continue;
        if (const QString common = childFolder(search, apps, QStringLiteral("common")); !common.isEmpty()) {
            for (const QString &game : subfolders(common))
                searchGameFolder(search, game, Origin::Steam);
        }
    }
}

void searchHome(Search &search)
{
    searchPrefix(search, underHome(search, QStringLiteral(".wine")), Origin::Wine);
#ifndef Q_OS_WIN
    // Lutris runs on Linux only.
    searchLutris(search);
#endif
    searchHeroic(search);
    searchGames(search);
    searchSteam(search);
    searchPrefixesIn(search, JoinPath(search.dataHome, QStringLiteral("wineprefixes")), Origin::Winetricks);
    searchPrefixesIn(search, JoinPath(search.dataHome, QStringLiteral("bottles/bottles")), Origin::Bottles);
    searchPrefixesIn(search, underHome(search, QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles")),
                     Origin::Bottles);
    searchPrefixesIn(search, underHome(search, QStringLiteral(".PlayOnLinux/wineprefix")), Origin::PlayOnLinux);
    searchFolder(search, search.places.home, Origin::Folder);
}

} // namespace

namespace {

Search runSearch(const GameSearchPlaces &places, bool lookForGame)
{
    Search search{places, lookForGame, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    for (const QString &drive : places.drives)
        searchDrive(search, drive, Origin::Drive, drive);
    for (const QString &folder : places.programFilesFolders)
        searchFolder(search, folder, Origin::ProgramFiles, folder);
    for (const QString &prefix : places.winePrefixes)
        searchPrefix(search, prefix, Origin::Wine);
    if (!places.home.isEmpty()) {
        search.configHome = places.configHome.isEmpty() ? underHome(search, QStringLiteral(".config"))
                                                        : places.configHome;
        search.dataHome = places.dataHome.isEmpty() ? underHome(search, QStringLiteral(".local/share"))
                                                    : places.dataHome;
        searchHome(search);
    } else if (!places.steamFolders.isEmpty()) {
        searchSteam(search);
    }
    DistinguishWinePrefixLabels(search.winePrefixes, places.home);
    return search;
}

} // namespace

FoundInstalls FindTribesInstalls(const GameSearchPlaces &places)
{
    return runSearch(places, true).installs;
}

WinePrefixes FindWinePrefixes(const GameSearchPlaces &places)
{
    return runSearch(places, false).winePrefixes;
}

GameSearchResult SearchForGame(const GameSearchPlaces &places)
{
    Search search = runSearch(places, true);
    return {std::move(search.installs), std::move(search.winePrefixes)};
}

QStringList HiddenPrefixRoots(const QString &home, const WinePrefixes &prefixes)
{
    // The hidden folders of the home folder that the places above lie in.
    QStringList roots{QStringLiteral(".wine"), QStringLiteral(".local"), QStringLiteral(".steam"),
                      QStringLiteral(".var"), QStringLiteral(".PlayOnLinux")};
    const QString homeFolder = QDir::fromNativeSeparators(QDir::cleanPath(home));
    for (const WinePrefix &prefix : prefixes) {
        const QString folder = QDir::fromNativeSeparators(QDir::cleanPath(prefix.folder));
        if (homeFolder.isEmpty() || !folder.startsWith(homeFolder + QLatin1Char('/')))
            continue;
        const QString first = folder.mid(homeFolder.size() + 1).section(QLatin1Char('/'), 0, 0);
        if (first.startsWith(QLatin1Char('.')) && !roots.contains(first))
            roots << first;
    }
    return roots;
}

GameSearchPlaces DefaultGameSearchPlaces()
{
    GameSearchPlaces places;
#ifdef Q_OS_WIN
    places.drives = FixedDriveRoots();
    for (const char *name : {"ProgramFiles(x86)", "ProgramFiles", "ProgramW6432"}) {
        const QString folder = QDir::toNativeSeparators(qEnvironmentVariable(name));
        if (!folder.isEmpty() && !places.programFilesFolders.contains(folder, Qt::CaseInsensitive))
            places.programFilesFolders << folder;
    }
    places.steamFolders = SteamFoldersFromRegistry();
#else
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        places.winePrefixes << QDir::cleanPath(prefix);
    places.home = QDir::toNativeSeparators(QDir::homePath());
    // As the XDG rules say, a relative value is ignored.
    for (auto [name, folder] :
         {std::pair{"XDG_CONFIG_HOME", &places.configHome}, std::pair{"XDG_DATA_HOME", &places.dataHome}}) {
        const QString value = qEnvironmentVariable(name);
        if (QDir::isAbsolutePath(value))
            *folder = value;
    }
#endif
    return places;
}

GameSearch::GameSearch(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &GameSearch::deliver);
}

GameSearch::~GameSearch()
{
    // The search only reads folders and small files, so waiting for it is
    // short; its result dies with this object.
    m_watcher.waitForFinished();
}

bool GameSearch::start(const GameSearchPlaces &places)
{
    if (m_searching)
        return false;
    m_searching = true;
    m_watcher.setFuture(QtConcurrent::run(&SearchForGame, places));
    return true;
}

void GameSearch::deliver()
{
    const GameSearchResult found = m_watcher.result();
    m_searching = false;
    emit prefixesFound(found.prefixes);
    emit finished(found.installs);
}

BaseFolderKind KindOfBaseFolder(const QString &baseFolder)
{
    // Cleaned first, so that a trailing separator does not make the base
    // folder its own parent.
    const QFileInfo base(QDir::cleanPath(QDir::fromNativeSeparators(baseFolder)));
    if (baseFolder.trimmed().isEmpty() || !base.isDir())
        return BaseFolderKind::Missing;
    return holdsTribesExe(base.absolutePath()) ? BaseFolderKind::WithGame : BaseFolderKind::WithoutGame;
}

} // namespace vantori
