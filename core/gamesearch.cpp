#include "gamesearch.h"

#include "programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace vantori {

namespace {

// The folders, under a drive or a Program Files folder, that Tribes'
// installers and players' habits use.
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

// Folders under the home folder that hold one Wine prefix per entry.
const QStringList &prefixCollections()
{
    static const QStringList collections{
        QStringLiteral("Games"),                     // Lutris' per-game prefixes, and players' own
        QStringLiteral(".local/share/wineprefixes"), // winetricks
        QStringLiteral(".local/share/bottles/bottles"),
        QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles"),
        QStringLiteral(".PlayOnLinux/wineprefix"),
    };
    return collections;
}

// The subfolder of `folder` called `name` in any case: the exact name
// first, else the first match in name order. Empty when there is none.
QString childFolder(const QString &folder, const QString &name)
{
    QString exact = JoinPath(folder, name);
    if (QFileInfo(exact).isDir())
        return exact;
#ifdef Q_OS_WIN
    // The file system matches in any case already; and listing a drive given
    // as "C:" would list its current folder, not its root.
    return {};
#else
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return JoinPath(folder, entry);
    }
    return {};
#endif
}

// root + "/" + relative, each step matched in any case.
QString resolve(const QString &root, const QString &relative)
{
    QString folder = root;
    for (const QString &name : relative.split(QLatin1Char('/'))) {
        folder = childFolder(folder, name);
        if (folder.isEmpty())
            return {};
    }
    return folder;
}

bool holdsTribesExe(const QString &folder)
{
    // Name filters match in any case unless told otherwise.
    return !QDir(folder).entryList({QStringLiteral("tribes.exe")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The installations found so far, in the order found, each once even when
// links make it appear in several places.
struct Found
{
    QStringList baseFolders;
    QSet<QString> identities;
};

// Adds the base folder of the installation in `install`, if it is one.
void tryInstall(const QString &install, Found &found)
{
    if (install.isEmpty() || !holdsTribesExe(install))
        return;
    const QString base = childFolder(install, QStringLiteral("base"));
    if (base.isEmpty())
        return;
    const QString identity = QFileInfo(base).canonicalFilePath();
    if (found.identities.contains(identity))
        return;
    found.identities.insert(identity);
    found.baseFolders << base;
}

void searchFolder(const QString &folder, Found &found)
{
    for (const QString &install : installFolders())
        tryInstall(resolve(folder, install), found);
}

void searchDrive(const QString &drive, Found &found)
{
    searchFolder(drive, found);
    for (const QString &name : programFilesNames()) {
        const QString programFiles = childFolder(drive, name);
        if (!programFiles.isEmpty())
            searchFolder(programFiles, found);
    }
}

void searchPrefix(const QString &prefix, Found &found)
{
    const QString driveC = JoinPath(prefix, QStringLiteral("drive_c"));
    if (QFileInfo(driveC).isDir())
        searchDrive(driveC, found);
}

void searchPrefixesIn(const QString &collection, Found &found)
{
    const QStringList prefixes = QDir(collection).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &prefix : prefixes)
        searchPrefix(JoinPath(collection, prefix), found);
}

} // namespace

QStringList FindTribesBaseFolders(const GameSearchPlaces &places)
{
    Found found;
    for (const QString &drive : places.drives)
        searchDrive(drive, found);
    for (const QString &folder : places.programFilesFolders)
        searchFolder(folder, found);
    for (const QString &prefix : places.winePrefixes)
        searchPrefix(prefix, found);
    if (!places.home.isEmpty()) {
        searchPrefix(JoinPath(places.home, QStringLiteral(".wine")), found);
        for (const QString &collection : prefixCollections())
            searchPrefixesIn(QDir::toNativeSeparators(JoinPath(places.home, collection)), found);
    }
    return found.baseFolders;
}

GameSearchPlaces DefaultGameSearchPlaces()
{
    GameSearchPlaces places;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives()) {
        QString root = QDir::toNativeSeparators(drive.absoluteFilePath());
        if (root.endsWith(PathSeparator()))
            root.chop(PathSeparator().size());
        places.drives << root;
    }
    for (const char *name : {"ProgramFiles(x86)", "ProgramFiles", "ProgramW6432"}) {
        const QString folder = QDir::toNativeSeparators(qEnvironmentVariable(name));
        if (!folder.isEmpty() && !places.programFilesFolders.contains(folder, Qt::CaseInsensitive))
            places.programFilesFolders << folder;
    }
#else
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        places.winePrefixes << prefix;
    places.home = QDir::toNativeSeparators(QDir::homePath());
#endif
    return places;
}

GameSearch::GameSearch(QObject *parent)
    : QObject(parent)
{}

GameSearch::~GameSearch()
{
    // The search only reads folders, so waiting for it is short; the result
    // it posts dies with this object.
    if (m_thread)
        m_thread->wait();
}

bool GameSearch::start(const GameSearchPlaces &places)
{
    if (m_thread)
        return false;
    m_thread.reset(QThread::create([this, places] {
        const QStringList found = FindTribesBaseFolders(places);
        QMetaObject::invokeMethod(
            this, [this, found] { deliver(found); }, Qt::QueuedConnection);
    }));
    m_thread->start();
    return true;
}

void GameSearch::deliver(const QStringList &baseFolders)
{
    // Posting the result is the thread's last act.
    m_thread->wait();
    m_thread.reset();
    emit finished(baseFolders);
}

} // namespace vantori
