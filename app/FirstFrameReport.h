// For measuring start-up: when VELMORA_REPORT_FIRST_FRAME is set, prints the wall-clock time at
// which a widget's first frame was painted ("velmora: first frame at <seconds since 1970>").
#pragma once

class QWidget;

namespace FirstFrameReport {

// Watches `widget` when the variable is set; otherwise does nothing.
void watch(QWidget* widget);

} // namespace FirstFrameReport
