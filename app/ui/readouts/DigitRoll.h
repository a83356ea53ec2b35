// Whether the clock's changing digits roll: the user's two switches weighed against the desktop's
// reduce-motion setting. Asked again at every change of digits, so a new choice applies at once.
#pragma once

#include <QtCore/QString>

class Preferences;
class ReduceMotion;

namespace DigitRoll {

// Preference keys, both Booleans that default to true.
inline const QString animateDigitsKey = QStringLiteral("animateDigits");
inline const QString respectReduceMotionKey = QStringLiteral("respectReduceMotion");

// Roll when the user animates digits, unless they respect reduce motion and the desktop asks for it.
bool shouldRoll(bool animateDigits, bool respectReduceMotion, bool reduceMotion);
// A null `reduceMotion` (no desktop setting to follow) never reduces motion.
bool shouldRoll(const Preferences& preferences, const ReduceMotion* reduceMotion);

} // namespace DigitRoll
