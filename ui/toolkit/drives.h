#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantori {

// The drives a player can browse: drive letters ("C:") on Windows; on
// Linux "/" and the mount points of real file systems. The drive and
// folder lists both work from these.

// One mounted file system as the drive list judges it.
struct MountedVolume
{
    QString rootPath;
    QByteArray fileSystemType;
    bool usable = true; // valid, ready and a folder
};

// A folder the drive list offers after the drives, under a label of its
// own: the home folder, a Wine prefix's drive C:.
struct ExtraDrive
{
    QString label;
    QString folder;
    QString toolTip;

    bool operator==(const ExtraDrive &other) const
    {
        return label == other.label && folder == other.folder && toolTip == other.toolTip;
    }
};

// The drives as last read (see DriveCatalog), the root first.
QStringList AvailableDrives();
// The drive a path lies on.
QString DriveOf(const QString &path);
// "C:" on Windows; elsewhere a cleaned absolute folder.
QString NormalizedDrive(const QString &drive);
// The root folder of a drive, in Qt's form.
QString RootOfDrive(const QString &drive);

// The parts of the above that do not ask the system, for testing.
QStringList RealDrives(const QList<MountedVolume> &volumes);
QString DriveOfAmong(const QString &path, const QStringList &drives);
bool IsPseudoFileSystem(const QByteArray &type);

} // namespace vantori
