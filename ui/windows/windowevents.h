#pragma once

#include <functional>

class QWidget;

namespace vantori {

// Window events the windows and the flow answer in the same way, each
// hooked on from outside the window's own event handlers.

// Runs `action` once, as the window is shown for the first time (its
// controls already visible, the window not yet on screen); later shows run
// nothing. Each call adds an action of its own.
void OnFirstShow(QWidget *window, std::function<void()> action);

// Runs `action` once, right after the window's next frame (its first, for a
// window not yet shown) has been painted and handed to the window system.
void OnFirstFrame(QWidget *window, std::function<void()> action);

// Turns every request to close the window (Alt+F4, a title-bar button,
// close()) into `action`: the request itself is refused, so the window
// stays as it is unless the action hides it.
void OnCloseRequest(QWidget *window, std::function<void()> action);

} // namespace vantori
