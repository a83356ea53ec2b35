// Gives the family's plain top-level windows (help, privacy, about) the role of a window for
// assistive technology; Qt gives a top-level QWidget that is neither a dialog nor a main window the
// role of a bare client area.
#pragma once

class QWidget;

namespace WindowAccessibility {

// Gives `window` (a plain top-level QWidget) the role of a window.
void markAsWindow(QWidget* window);

} // namespace WindowAccessibility
