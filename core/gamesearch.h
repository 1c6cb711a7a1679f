#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

namespace vantori {

// The game search: looking for installed copies of Tribes in the usual
// places, to offer one where a base folder is needed.

// Where to look for an installed Tribes. Only the usual install folders
// are tried, each a fixed path under a root, and prefixes are enumerated
// one level deep: the search never walks a disk.
struct GameSearchPlaces
{
    // Drive roots as Windows names them, without a trailing separator
    // ("C:"); each is searched with its Program Files folders.
    QStringList drives;
    // Further Program Files folders, as the system names them.
    QStringList programFilesFolders;
    // Wine prefixes searched before those found under the home folder.
    QStringList winePrefixes;
    // The home folder holding Wine, Lutris, Bottles and PlayOnLinux
    // prefixes; empty to search none.
    QString home;
};

// This machine's places: drives and Program Files folders on Windows; the
// home folder and $WINEPREFIX elsewhere.
GameSearchPlaces DefaultGameSearchPlaces();

// The base folders of the Tribes installations found, the likeliest first:
// drives, Program Files folders, then Wine prefixes (the given ones, the
// default one, ~/Games, winetricks', Bottles', Bottles' Flatpak, and
// PlayOnLinux's). A folder "base" counts when the folder holding it also
// holds Tribes.exe. Folder and file names match in any case, as Wine
// matches them; each installation is listed once.
QStringList FindTribesBaseFolders(const GameSearchPlaces &places);

// Runs FindTribesBaseFolders on a thread of its own, so that a slow drive
// never holds up the thread that asked, and reports back on that thread.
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
    bool isSearching() const { return m_thread != nullptr; }

signals:
    // The base folders found, the likeliest first; empty when none.
    void finished(const QStringList &baseFolders);

private:
    void deliver(const QStringList &baseFolders);

    std::unique_ptr<QThread> m_thread;
};

} // namespace vantori
