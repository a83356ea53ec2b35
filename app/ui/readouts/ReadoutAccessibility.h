// How the readouts present themselves to assistive technology: each readout one element named by
// its caption whose text is its value with its date stamp, and the view listing them in reading order.
#pragma once

// Installed once by the first ReadoutsView: Qt then asks it for the interfaces of the view and of
// its digit lines. The date stamps are not elements of their own (their text is in their readout's),
// and a readout's changes are told only while it has focus, at most once a second, so a screen
// reader is never flooded by the 20 Hz clock; asked at any time, it reads the current text.
namespace ReadoutAccessibility {

void install();

} // namespace ReadoutAccessibility
