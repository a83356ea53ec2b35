// The user's text size: how much larger than the default the desktop's interface font is, whether
// that is one of the accessibility sizes, and fonts that follow it.
#pragma once

#include <QtGui/QFont>

namespace TextSize {

// The application font's size (in device-independent pixels, so a desktop's text scaling counts)
// over the platform's default interface size: 10 points at 96 dpi here, 13 pixels on macOS.
qreal scale();

// From 1.5 times the default on, as on macOS, where the largest ordinary size is 1.35 times the
// default and the first accessibility size 1.65 times.
bool isAccessibilitySize(qreal scale = TextSize::scale());

// The system font at `pixels` times the text size. A desktop scales every text style alike, so
// there is no style to follow here.
QFont scaledFont(qreal pixels, QFont::Weight weight = QFont::Normal);

} // namespace TextSize
