// WCAG's contrast ratio, for the tests that hold every text to 4.5:1: the library's own measure.
#pragma once

#include "appearance/ContrastRatio.h"

namespace TestSupport {

inline constexpr double textContrastMinimum = ContrastRatio::textMinimum;
using ContrastRatio::contrast;
using ContrastRatio::luminance;
using ContrastRatio::over;

} // namespace TestSupport
