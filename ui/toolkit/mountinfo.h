#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantori {

// One line of Linux's /proc/self/mountinfo: where a file system is mounted
// and of what type. For a bind mount the line's fourth field names the
// folder of the file system shown there; the mount point is the fifth.
// Parsed here, not asked of QStorageInfo: that reads the whole table again
// for each mount, 2.1 s per folder change at 1,000 mounts (see
// docs/performance.md), where this reads it once.
struct MountInfoEntry
{
    QString mountPoint;
    QByteArray fileSystemType;

    bool operator==(const MountInfoEntry &other) const
    {
        return mountPoint == other.mountPoint && fileSystemType == other.fileSystemType;
    }
};

// Reads the whole table at once; lines it cannot make out are skipped. The
// kernel writes a space, tab, newline or backslash in a path as \040, \011,
// \012 or \134.
QList<MountInfoEntry> ParseMountInfo(QByteArrayView text);

// The mount points that may be drives, each once and in the table's order,
// judged on the table alone so that no system call is spent on the rest:
// not the root, which is always a drive; no pseudo file system; nothing
// under /dev, /proc, /sys, /var/run or /var/lock.
QList<MountInfoEntry> DriveCandidates(const QList<MountInfoEntry> &mounts);

} // namespace vantori
