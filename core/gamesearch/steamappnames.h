#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vantori {

// The names of Steam's games, by the app id that also names each game's
// Proton prefix (steamapps/compatdata/<id>).

// A game bought on Steam: steamapps/appmanifest_<id>.acf, a text file of
// Steam's kind (see steamkeyvalues.h), holds its "name" under "AppState".
// Empty when the file names none.
QString ReadSteamAppManifestName(const QByteArray &acf);

// A game the player added to Steam: userdata/<account>/config/shortcuts.vdf
// lists them in Steam's binary form, each a map of typed fields: a type
// byte (0x00 a nested map, 0x01 a NUL-ended text, 0x02 a 32-bit number, a
// few other fixed-size numbers, 0x08 the end of a map), a NUL-ended key,
// then the value:
//
//   00 "shortcuts" 00  00 "0" 00  02 "appid" 00 <4 bytes, little-endian>
//                                 01 "AppName" 00 "Tribes" 00 ... 08  08  08
struct SteamShortcut
{
    quint32 appId = 0;
    QString name;
};

// Each entry that has both an app id and a non-empty name, in the file's
// order. Reading stops at the first byte that is not this format, keeping
// what came before; nothing is read twice.
QList<SteamShortcut> ReadSteamShortcuts(const QByteArray &vdf);

} // namespace vantori
