#include "drivecatalog.h"

#include "safefile.h"

#include "drives.h"
#include "mountinfo.h"
#include "threadcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

// The drives as last read, shared by every thread that asks.
struct Snapshot
{
    QMutex mutex;
    QStringList drives;
    bool read = false;
};

Snapshot &snapshot()
{
    static Snapshot shared;
    return shared;
}

#ifdef Q_OS_LINUX
const char kMountTable[] = "/proc/self/mountinfo";

bool readWholeFile(const char *path, QByteArray *text)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            text->append(buffer, got);
    }
    ::close(fd);
    return got == 0;
}

// What Qt's list of volumes asked of each one: that the system can say how
// big it is, and that it is not empty, as the kernel's own tables are; and
// that it is a folder one can open.
bool isUsable(const QString &folder)
{
    const QByteArray path = EncodeFileName(folder);
    struct statvfs volume = {};
    struct stat info = {};
    return ::statvfs(path.constData(), &volume) == 0 && volume.f_blocks > 0 && ::stat(path.constData(), &info) == 0
           && S_ISDIR(info.st_mode);
}
#endif

} // namespace

std::shared_ptr<DriveCatalog> DriveCatalog::shared()
{
    // Drive lists are made and destroyed on the window's thread only.
    AssertWindowThread("DriveCatalog::shared");
    static std::weak_ptr<DriveCatalog> current;
    std::shared_ptr<DriveCatalog> catalog = current.lock();
    if (!catalog) {
        catalog.reset(new DriveCatalog);
        current = catalog;
    }
    return catalog;
}

DriveCatalog::DriveCatalog()
{
    connect(&m_reading, &QFutureWatcher<void>::finished, this, &DriveCatalog::onRead);
    watchMountTable();
}

DriveCatalog::~DriveCatalog()
{
    m_reading.waitForFinished();
#ifdef Q_OS_LINUX
    delete m_mountTable;
    if (m_mountTableFile >= 0)
        ::close(m_mountTableFile);
#endif
}

QStringList DriveCatalog::drives()
{
    Snapshot &shared = snapshot();
    const QMutexLocker lock(&shared.mutex);
    if (!shared.read) {
        shared.drives = readDrives();
        shared.read = true;
    }
    return shared.drives;
}

QStringList DriveCatalog::readDrives()
{
#ifdef Q_OS_WIN
    QStringList letters;
    for (const QFileInfo &root : QDir::drives())
        letters.append(NormalizedDrive(root.absolutePath()));
    return letters;
#else
    QList<MountedVolume> volumes;
#ifdef Q_OS_LINUX
    // The table is read once and judged on its own first, so that of a
    // thousand mounts (snaps, containers) only the real ones cost a call.
    QByteArray table;
    if (readWholeFile(kMountTable, &table)) {
        for (const MountInfoEntry &mount : DriveCandidates(ParseMountInfo(table)))
            volumes.append({mount.mountPoint, mount.fileSystemType, isUsable(mount.mountPoint)});
        return RealDrives(volumes);
    }
#endif
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const bool usable = storage.isValid() && storage.isReady() && QFileInfo(storage.rootPath()).isDir();
        volumes.append({storage.rootPath(), storage.fileSystemType(), usable});
    }
    return RealDrives(volumes);
#endif
}

void DriveCatalog::refresh()
{
    if (m_reading.isRunning()) {
        m_again = true;
        return;
    }
    m_before = drives();
    m_reading.setFuture(QtConcurrent::run([] {
        const QStringList drives = readDrives();
        Snapshot &shared = snapshot();
        const QMutexLocker lock(&shared.mutex);
        shared.drives = drives;
        shared.read = true;
    }));
}

void DriveCatalog::onRead()
{
    if (drives() != m_before)
        emit changed();
    if (std::exchange(m_again, false))
        refresh();
}

// The kernel marks the mount table's file when a mount comes or goes.
void DriveCatalog::watchMountTable()
{
#ifdef Q_OS_LINUX
    m_mountTableFile = ::open(kMountTable, O_RDONLY | O_CLOEXEC);
    if (m_mountTableFile < 0)
        return;
    m_mountTable = new QSocketNotifier(m_mountTableFile, QSocketNotifier::Exception, this);
    connect(m_mountTable, &QSocketNotifier::activated, this, &DriveCatalog::refresh);
#endif
}

} // namespace vantori
