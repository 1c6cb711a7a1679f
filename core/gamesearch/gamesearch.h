#pragma once

#include "foundinstall.h"
#include "wineprefix.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantori {

// The game search: looking for installed copies of Tribes in the usual
// places, to offer them where a base folder is needed.

// Where to look for an installed Tribes. Only the usual install folders
// are tried, each a fixed path under a root; prefixes and game folders are
// enumerated one level deep (Heroic's default prefixes folder two), and
// launchers' own files name the rest: the search never walks a disk.
struct GameSearchPlaces
{
    // Drive roots as Windows names them, without a trailing separator
    // ("C:"); each is searched with its Program Files folders.
    QStringList drives;
    // Further Program Files folders, as the system names them.
    QStringList programFilesFolders;
    // Steam's own folders as the system records them (Windows' registry),
    // searched with the libraries their libraryfolders.vdf lists, before
    // those under the home folder.
    QStringList steamFolders;
    // Wine prefixes searched before those found under the home folder.
    QStringList winePrefixes;
    // The home folder holding Wine, Steam, Lutris, Heroic, Bottles and
    // PlayOnLinux prefixes and game folders; empty to search none.
    QString home;
    // The configuration and data folders launchers keep their files and
    // prefixes in ($XDG_CONFIG_HOME, $XDG_DATA_HOME); empty: the home
    // folder's .config and .local/share.
    QString configHome;
    QString dataHome;
};

// This machine's places: the fixed drives, Program Files folders and
// Steam's folder from the registry on Windows; the home folder,
// $WINEPREFIX and the XDG folders elsewhere.
GameSearchPlaces DefaultGameSearchPlaces();

// The Tribes installations found, the likeliest first: drives, Program
// Files folders, Steam's libraries from the system's own record, then under
// the home folder: the given Wine prefixes, the
// default one, the prefixes and programs Lutris' and Heroic's game files
// name, Heroic's prefixes folder, each entry of ~/Games (as a prefix, then
// as a game folder run under Wine directly), Steam's libraries (its own and
// those libraryfolders.vdf lists: the Proton prefixes in
// steamapps/compatdata, the game folders in steamapps/common), winetricks',
// Bottles' (native and Flatpak) and PlayOnLinux's prefixes, and last the
// install folders in the home folder itself. In a prefix the game is looked
// for in drive_c (or a Proton prefix's pfx/drive_c).
//
// A folder "base" counts when the folder holding it also holds Tribes.exe.
// Folder and file names match in any case, as Wine matches them; each
// installation is listed once, as first found, even when links make it
// appear in several places.
FoundInstalls FindTribesInstalls(const GameSearchPlaces &places);

// What a base folder is, as the window says it: missing, or a folder with
// or without Tribes.exe (any case) in the folder holding it.
enum class BaseFolderKind { Missing, WithGame, WithoutGame };
BaseFolderKind KindOfBaseFolder(const QString &baseFolder);

// Every Wine prefix in the places above, in the same order, each once,
// whether or not Tribes is in it: the drives C: a player may browse to.
// Costs a fraction of the search: no prefix is looked into.
WinePrefixes FindWinePrefixes(const GameSearchPlaces &places);

// Both of the above from one search.
struct GameSearchResult
{
    FoundInstalls installs;
    WinePrefixes prefixes;
};
GameSearchResult SearchForGame(const GameSearchPlaces &places);

// The hidden folders of `home` that hold prefixes: those the search looks
// under (".wine", ".local", ".steam", ".var", ".PlayOnLinux") and the first
// folder of each prefix found there ("$WINEPREFIX" = ~/.wine-tribes).
QStringList HiddenPrefixRoots(const QString &home, const WinePrefixes &prefixes);

// Runs FindTribesInstalls off the thread that asked (QtConcurrent::run), so
// that a slow drive never holds it up, and reports back on that thread.
class GameSearch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameSearch)

public:
    explicit GameSearch(QObject *parent = nullptr);
    // Waits for a search under way to end; its result is not reported.
    ~GameSearch() override;

    // Starts a search; false, doing nothing, while one is under way.
    bool start(const GameSearchPlaces &places = DefaultGameSearchPlaces());
    bool isSearching() const { return m_searching; }

signals:
    // The prefixes the search came upon; just before finished().
    void prefixesFound(const vantori::WinePrefixes &prefixes);
    // The installations found, the likeliest first; empty when none.
    void finished(const vantori::FoundInstalls &installs);

private:
    void deliver();

    QFutureWatcher<GameSearchResult> m_watcher;
    bool m_searching = false; // until the result has been reported
};

} // namespace vantori
