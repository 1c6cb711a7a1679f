#pragma once

#include "tempmount.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The file-system faults an install meets in the game's base folder, set up
// by the names the tests' tables use, and undone when the object goes. It
// must go before the temporary folder that holds the base folder, so that
// the mount and the attributes are gone when that is removed.
//
//   "missing base folder"          the base folder removed
//   "base folder is a file"        a file where the base folder should be
//   "read-only crosshair"          h_reticle.bmp's permission bits read-only,
//                                  which the program checks itself
//   "immutable crosshair"          chattr +i on h_reticle.bmp, which stops root
//   "crosshair is a folder"        a folder named h_reticle.bmp
//   "crosshair is a link to a folder"  h_reticle.bmp a symbolic link to a
//                                  folder beside the base folder
//   "base on another file system"  the base folder a small tmpfs of its own
//   "base on a full disk"          that tmpfs filled up
//   "base on a read-only mount"    that tmpfs remounted read-only
//   "pipe crosshair"               a named pipe named h_reticle.bmp
//   "device crosshair"             a character device (as /dev/zero) so named
//   "crosshair links to /dev/zero" h_reticle.bmp a symbolic link to /dev/zero
//   "base on exFAT through FUSE"   the base folder an exFAT image mounted by
//                                  exfat-fuse, the crosshair H_Reticle.BMP
//   "base on FAT through FUSE"     the same on FAT, by fusefat
//   "base on NTFS through FUSE"    the same on NTFS, by ntfs-3g (which
//                                  tells letter cases apart)
//   "base on NTFS ignoring case"   the same by lowntfs-3g -o ignore_case
class BaseFolderFaults
{
public:
    explicit BaseFolderFaults(QString baseFolder);
    ~BaseFolderFaults();
    BaseFolderFaults(const BaseFolderFaults &) = delete;
    BaseFolderFaults &operator=(const BaseFolderFaults &) = delete;

    // Whether `how` is one of the names above.
    static bool isFault(const QString &how);

    // Puts `crosshair` in the base folder as h_reticle.bmp, then sets up the
    // fault named `how`. Returns false when the test cannot go on: a step
    // failed, recorded as a failure, or the machine lacks what the fault
    // needs (a tmpfs mount, chattr, symbolic links, making a device),
    // recorded as a skip saying so.
    [[nodiscard]] bool arrange(const QString &how, const QByteArray &crosshair);

private:
    QString crosshairPath() const;
    bool setImmutable(bool on) const;
    // A pipe, a device or a link to one where the crosshair was.
    bool arrangeSpecialFile(const QString &how);

    QString m_base;
    std::unique_ptr<TempMount> m_mount;
    bool m_readOnly = false;
    bool m_immutable = false;
};
