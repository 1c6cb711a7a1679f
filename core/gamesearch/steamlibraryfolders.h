#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantori {

// Steam lists its library folders in steamapps/libraryfolders.vdf, a text
// file of quoted keys and values nested in braces:
//
//   "libraryfolders" { "0" { "path" "/home/me/.local/share/Steam" ... } "1" { ... } }
//
// Older clients wrote each folder straight under the root, as
// "1" "/mnt/games/SteamLibrary".

// The library folders the file names, in its order: the "path" of each
// entry, or the value of each numbered key of the older layout. Escapes
// ("\\", "\"") are undone, // comments skipped. Anything that is not this
// format gives what could be read before it, never more than the input
// holds; nothing is ever read twice, so any input takes one pass.
QStringList ReadSteamLibraryFolders(const QByteArray &vdf);

} // namespace vantori
