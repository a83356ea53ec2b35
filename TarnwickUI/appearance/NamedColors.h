// The named colours of the family's windows, each with a light, a dark and a night-vision value,
// in one place. Every colour is taken for a palette, so it follows the application's look.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QPalette>

namespace NamedColors {

// Whether `palette` is a dark look (its window colour is darker than mid-grey).
bool isDark(const QPalette& palette);
// Whether `palette` is the night-vision look: text of red with hardly any green or blue, which no
// light or dark look has.
bool isNightVision(const QPalette& palette);

// "AppBackground": the clock window's background.
QColor appBackground(const QPalette& palette);
// The system's green and red: a verified and a corrected clock. In night vision both are red,
// told apart by brightness: a dim verified clock, a bright corrected one.
QColor systemGreen(const QPalette& palette);
QColor systemRed(const QPalette& palette);
// The system's orange: a lookup that failed, softer than an error in what was typed.
QColor systemOrange(const QPalette& palette);
// Text on the window background: primary for values, secondary (subdued) for labels.
QColor primaryText(const QPalette& palette);
QColor secondaryText(const QPalette& palette);

// The keyboard focus mark drawn around a custom control: the highlight colour, but in night vision
// (whose highlight is a dark red for selections) the text's red.
QColor focusMark(const QPalette& palette);

// "SplashBackground" and "SplashName": the splash screen's backdrop and the application's name on it.
QColor splashBackground(const QPalette& palette);
QColor splashName(const QPalette& palette);

} // namespace NamedColors
