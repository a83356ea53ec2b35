// How tall a window may be and still show whole on its screen, title bar included, however the
// screen is scaled: windows taller than that scroll their content.
#pragma once

class QWidget;

namespace ScreenFit {

// Room the window manager's title bar and borders take, until the window is mapped and they are known.
inline constexpr int frameAllowance = 48;

// The tallest the window's own area (without the frame) may be on the screen it is on (or the
// primary screen); no limit (a very large number) without a screen.
int tallestHeight(const QWidget* window);

} // namespace ScreenFit
