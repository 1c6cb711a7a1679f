#pragma once

class QWidget;

namespace vantori {

// Which boxes a title bar has besides the caption.
enum class TitleBarBoxes {
    None,
    CloseOnly,
};

// Keeps a window's title bar to its caption (and a close box when asked):
// no minimise, maximise or window-menu box. Qt's flags are enough on
// Windows; on X11 window managers go by the window's _MOTIF_WM_HINTS, which
// Qt fills allowing minimising, so the hints are written again each time
// the window is about to be mapped: moving (and closing when asked) as its
// only functions, a border and a title as its only decorations. Elsewhere
// this does nothing.
void KeepTitleBarPlain(QWidget *window, TitleBarBoxes boxes);

} // namespace vantori
