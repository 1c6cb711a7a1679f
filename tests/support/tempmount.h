#pragma once

#include <QString>
#include <QStringList>

// A small tmpfs mounted on an existing folder for the life of the object:
// a second file system, a full disk, or a read-only one; or another folder
// bound there, which the system lists as a mount of the folder's own file
// system; or a file system of a given kind made in a sparse image beside
// the folder and mounted through a loop device. Needs root; when the mount
// cannot be made, error() says why and the test skips.
class TempMount
{
public:
    enum class Mode { ReadWrite, ReadOnly };
    struct Bind
    {
        QString source;
    };
    // A ramfs: memory only, and no writing past a page cache it does not
    // have (O_DIRECT is refused).
    struct Ramfs
    {};
    struct Image
    {
        QString kind;            // "xfs": made by mkfs.xfs
        qint64 sizeBytes = 0;    // the image's size; it is sparse
        QStringList mkfsOptions; // e.g. "-m", "reflink=1"
    };

    // A FAT, exFAT or NTFS image mounted through its FUSE driver, as a
    // player's stick is where the kernel has no driver of its own for it:
    // "exfat" (exfat-fuse), "vfat" (fusefat), "ntfs" (ntfs-3g) or
    // "ntfs, ignoring case" (lowntfs-3g -o ignore_case).
    struct FuseImage
    {
        QString kind;
        qint64 sizeBytes = qint64(32) * 1024 * 1024;
    };

    TempMount(const QString &folder, qint64 sizeBytes, Mode mode = Mode::ReadWrite);
    TempMount(const QString &folder, const Bind &bind);
    TempMount(const QString &folder, const Image &image);
    TempMount(const QString &folder, Ramfs);
    TempMount(const QString &folder, const FuseImage &image);
    ~TempMount();
    TempMount(const TempMount &) = delete;
    TempMount &operator=(const TempMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }

    // Remounts read-only, keeping what was written while it was writable.
    bool makeReadOnly();

    // Fills the file system up with one file, so that the next write fails.
    bool fill(const QString &fillerName = QStringLiteral("filler"));

private:
    QString m_folder;
    QString m_image;      // the loop-mounted image, removed once unmounted
    QString m_loopDevice; // set up for a FUSE driver that wants a block device
    bool m_fuse = false;
    bool m_mounted = false;
    QString m_error;
};
