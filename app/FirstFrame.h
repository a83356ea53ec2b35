// The moment a window's first frame is on the screen: what that frame does not show waits for it,
// and start-up can be measured to it.
#pragma once

#include <functional>

class QWidget;

namespace FirstFrame {

// Calls `work` once, right after the first paint pass of `widget` has been flushed to its window.
void then(QWidget* widget, std::function<void()> work);

// For measuring start-up: when VELMORA_REPORT_FIRST_FRAME is set, prints the wall-clock time now
// and the processor time the process has used ("velmora: first frame at <seconds since 1970>,
// after <seconds> s of processor time") on standard error; otherwise does nothing.
void report();

} // namespace FirstFrame
