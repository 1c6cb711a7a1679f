/*
 * Turns mounted volumes into the drive list and finds which drive holds a path. RealDrives sifts
 * the volumes down to sorted mount points, and deepestDriveOf then picks the longest one lying
 * above a folder. Paths are compared as plain text, so both sides must have gone through
 * CleanFolder first. On Windows a drive is just the first two characters of a path.
 */
#include "drives.h"

#include "drivecatalog.h"
#include "folderaccess.h"

#include <QDir>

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
    return DriveCatalog::drives();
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
    // The prefix test takes in both cgroup and cgroup2; the listed names must match exactly. A
    // volume of unknown type is dropped too.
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
    // The loop skips the root, so it is listed once and first, even if its own volume is unusable
    // or an overlay.
    mounts.prepend(QStringLiteral("/"));
    return mounts;
}

namespace {

// The deepest of the drives, all cleaned, that holds the cleaned folder.
QString deepestDriveOf(const QString &folder, const QStringList &drives)
{
    QString best;
    for (const QString &root : drives) {
        if (root.size() <= best.size() && !best.isEmpty())
            continue;
        // The slash check keeps /mnt/a from claiming /mnt/ab. With equality tested first, a folder
        // starting with the root is longer than it, so at() stays in range.
        const bool inside = root == QLatin1String("/") || folder == root
                            || (folder.startsWith(root) && folder.at(root.size()) == QLatin1Char('/'));
        if (inside)
            best = root;
    }
    return best;
}

} // namespace

QString DriveOfAmong(const QString &path, const QStringList &drives)
{
    QStringList cleaned;
    for (const QString &drive : drives)
        cleaned.append(CleanFolder(drive));
    return deepestDriveOf(CleanFolder(path), cleaned);
}

QString DriveOf(const QString &path)
{
#ifdef Q_OS_WIN
    return NormalizedDrive(CleanFolder(path));
#else
    // The drives as last read are clean already.
    return deepestDriveOf(CleanFolder(path), AvailableDrives());
#endif
}

} // namespace vantori
