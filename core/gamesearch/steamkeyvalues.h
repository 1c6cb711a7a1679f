#pragma once

#include <QByteArray>

#include <functional>

namespace vantori {

// Steam's text files (libraryfolders.vdf, appmanifest_<id>.acf) are quoted
// keys and values nested in braces (Valve's KeyValues, for which Debian has
// no C++ library, so it is read here):
//
//   "AppState" { "appid" "1234" "name" "Some Game" ... }
//
// Calls `take` for each key that has a value, in the file's order, with how
// many braces are open around it. Escapes ("\\", "\"", "\n", "\t") are
// undone, // comments skipped, a platform condition after a value
// ("[$WIN32]") ignored, a stray closing brace ignored. Junk never fails: it
// just yields what could be read; nothing is read twice, so any input takes
// one pass.
void ReadSteamKeyValues(const QByteArray &text,
                        const std::function<void(int depth, const QByteArray &key, const QByteArray &value)> &take);

} // namespace vantori
