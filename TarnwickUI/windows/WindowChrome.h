// The window rules the family's windows share: none of them can enter full screen, and an opened
// window comes forward.
// Windows built by the application itself (the about panel) apply them directly.
#pragma once

class QWidget;

namespace WindowChrome {

// Removes the full-screen button and turns any later request for full screen (showFullScreen(),
// the window manager) back into the window's normal state. Idempotent.
void disableFullScreen(QWidget* window);

// Shows `window` out of its minimised state, raised and active: what opening a window that exists does.
void bringForward(QWidget* window);

} // namespace WindowChrome
