#pragma once

#include <QString>

namespace vantori {

// Whether a folder tells names apart by letter case. Not a property of the
// system but of each file system, and of how it is mounted: ext4 tells
// "H_Reticle.BMP" from "h_reticle.bmp", FAT, exFAT and NTFS mounted to
// ignore case take them for one entry, and through FUSE such a file system
// may give each spelling an inode number of its own, so comparing device
// and inode cannot tell. The folder is asked instead: a fresh file is made
// under a name in small letters and looked up in capitals.
enum class LetterCase { ToldApart, Ignored, Unknown };

// Asks `folder`, which must be writable; Unknown when the probe file
// cannot be made there. The probe is a staging file's name, so one that a
// killed run leaves is cleaned up with them.
LetterCase FolderLetterCase(const QString &folder);

} // namespace vantori
