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
// Lutris writes these files with a YAML library, so a value may be quoted
// ('…' or "…") or, when long, folded onto more deeply indented lines.
struct LutrisGameConfig
{
    QString prefix; // the Wine prefix; empty when none is named
    QString exe;    // the program run, as written: absolute or within the prefix
};

// Reads the two keys line by line, without a YAML library: only plain,
// quoted and folded scalars directly under "game:" are understood; any
// other construct (a block scalar, an alias, a flow mapping) leaves its key
// empty. Junk never fails: it just names nothing.
LutrisGameConfig ReadLutrisGameConfig(const QByteArray &yml);

} // namespace vantori
