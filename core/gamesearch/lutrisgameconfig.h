#pragma once

#include <QByteArray>
#include <QString>

namespace vantori {

// What a Lutris game file (games/<slug>-<id>.yml) says of where the game
// lives, from its "game:" section:
//
//   game:
//     exe: /home/me/Games/tribes/drive_c/Dynamix/Tribes/Tribes.exe
//     prefix: /home/me/Games/tribes
//
// Lutris writes these files with PyYAML, whose parser is libyaml's: they are
// read here with libyaml, so any YAML Lutris writes or a player edits
// (quoted, folded or block scalars, flow mappings, anchors) reads as Lutris
// reads it.
struct LutrisGameConfig
{
    QString prefix; // the Wine prefix; empty when none is named
    QString exe;    // the program run, as written: absolute or within the prefix
};

// The two keys of the first document's "game" mapping. A value that is not
// text (a mapping, a list, null) names nothing. Junk never fails: what came
// before the first error is kept, and the rest names nothing.
LutrisGameConfig ReadLutrisGameConfig(const QByteArray &yml);

} // namespace vantori
