#pragma once

class QWidget;

namespace vantori {

// Keeps a top-level window out of the task bar. A tool window alone is not
// enough on X11: task bars go by the window's _NET_WM_STATE, so the window
// carries _NET_WM_STATE_SKIP_TASKBAR each time it is mapped. Elsewhere the
// tool window's own type does it and this does nothing.
void KeepOutOfTaskBar(QWidget *window);

} // namespace vantori
