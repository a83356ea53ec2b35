// Whether the window system blends translucent windows with what lies under them, so a shaped
// panel can rely on an alpha channel instead of a window mask.
#pragma once

namespace Compositing {

// X11: a compositing manager owns the screen's _NET_WM_CM_S selection. Wayland, macOS and Windows
// always composite; the offscreen and other headless platforms never do.
bool isActive();

} // namespace Compositing
