#include "drives.h"

#include "folderaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace vantori {

QString NormalizedDrive(const QString &drive)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(drive).left(2).toUpper();
#else
    return CleanFolder(drive);
#endif
}

QString RootOfDrive(const QString &drive)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(drive.left(2)) + QLatin1Char('/');
#else
    return CleanFolder(drive);
#endif
}

QStringList AvailableDrives()
{
#ifdef Q_OS_WIN
    QStringList letters;
    for (const QFileInfo &root : QDir::drives())
        letters.append(NormalizedDrive(root.absolutePath()));
    return letters;
#else
    QList<MountedVolume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const bool usable = storage.isValid() && storage.isReady() && QFileInfo(storage.rootPath()).isDir();
        volumes.append({storage.rootPath(), storage.fileSystemType(), usable});
    }
    return RealDrives(volumes);
#endif
}

bool IsPseudoFileSystem(const QByteArray &type)
{
    // Kernel, memory and container file systems, and read-only images such
    // as snaps: none holds a player's files.
    static const QList<QByteArray> pseudo = {
        "proc",     "procfs",      "sysfs",      "devtmpfs",        "devfs",       "devpts",     "tmpfs",
        "ramfs",    "rootfs",      "securityfs", "selinuxfs",       "smackfs",     "apparmorfs", "debugfs",
        "tracefs",  "pstore",      "bpf",        "mqueue",          "hugetlbfs",   "configfs",   "fusectl",
        "autofs",   "binfmt_misc", "efivarfs",   "rpc_pipefs",      "nfsd",        "nsfs",       "usbfs",
        "squashfs", "overlay",     "none",       "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
    };
    return type.isEmpty() || type.startsWith("cgroup") || pseudo.contains(type);
}

QStringList RealDrives(const QList<MountedVolume> &volumes)
{
    QStringList mounts;
    for (const MountedVolume &volume : volumes) {
        const QString root = CleanFolder(volume.rootPath);
        if (volume.usable && !IsPseudoFileSystem(volume.fileSystemType) && root != QLatin1String("/")
            && !mounts.contains(root))
            mounts.append(root);
    }
    std::sort(mounts.begin(), mounts.end());
    mounts.prepend(QStringLiteral("/"));
    return mounts;
}

QString DriveOfAmong(const QString &path, const QStringList &drives)
{
    const QString folder = CleanFolder(path);
    QString best;
    for (const QString &drive : drives) {
        const QString root = CleanFolder(drive);
        const bool inside = root == QLatin1String("/") || folder == root || folder.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > best.size())
            best = root;
    }
    return best;
}

QString DriveOf(const QString &path)
{
#ifdef Q_OS_WIN
    return NormalizedDrive(CleanFolder(path));
#else
    return DriveOfAmong(path, AvailableDrives());
#endif
}

} // namespace vantori
