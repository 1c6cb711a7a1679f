// The texts of the desktop entry (vantori.desktop.in) and of the AppStream
// metadata (vantori.metainfo.xml.in), for lupdate to put into the
// translation files beside the programs' own; translatedesktop writes the
// translated files from those at build time and fails on a text of the two
// files that is missing here. Compiled into nothing.
#pragma once

#include <QtGlobal>

namespace vantori::desktoptexts {

inline const char *const kTexts[] = {
    // The desktop entry.
    QT_TRANSLATE_NOOP("DesktopEntry", "Vantori"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Crosshair Installer"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Install a bitmap as the crosshair of the game Tribes"),
    //: Words a menu search finds the program by, each followed by a semicolon.
    QT_TRANSLATE_NOOP("DesktopEntry", "Tribes;crosshair;reticle;bitmap;"),

    // The AppStream metadata (the name and summary are the entry's own).
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The PC game Tribes draws its aiming crosshair from the bitmap h_reticle.bmp in its base "
                      "folder. Vantori lets you browse your disks for bitmaps, preview one, and install it as the "
                      "game's crosshair, or remove it to get the game's own crosshair back."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The crosshair file is replaced in one step, so it is always either the old bitmap whole or "
                      "the new one whole. Vantori remembers the game's base folder between runs."),
    QT_TRANSLATE_NOOP("DesktopEntry", "Tribes"),
    QT_TRANSLATE_NOOP("DesktopEntry", "crosshair"),
    QT_TRANSLATE_NOOP("DesktopEntry", "reticle"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The main window: a folder of bitmaps, one of them previewed"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The options window, where the game's base folder is chosen"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The splash window shown at start"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The first release."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Browse the disks for bitmaps, preview one and install it as the game's crosshair, or remove "
                      "it to get the game's own back"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "A copy of every crosshair replaced or removed is kept, and the last one can be put back"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Open a bitmap with Vantori from the file manager, or drop it on the main window"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Finds Tribes in the usual Wine prefixes when no base folder is saved"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "vantori-cli does the same from a terminal, with status as JSON, shell completions and a man "
                      "page"),
};

} // namespace vantori::desktoptexts
