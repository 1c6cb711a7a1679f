#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantori {

// Heroic keeps each game's settings in GamesConfig/<app name>.json, a JSON
// object holding, under the game's name, its "winePrefix":
//
//   { "Tribes": { "winePrefix": "/home/me/Games/Heroic/Prefixes/default/Tribes", ... } }

// Every non-empty "winePrefix" text in the document, at any depth up to a
// bound far beyond Heroic's own layout; within an object, by key. A file
// that is not JSON names none.
QStringList ReadHeroicWinePrefixes(const QByteArray &json);

} // namespace vantori
