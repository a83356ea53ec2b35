// Whether the clock's changing digits roll: the user's two switches weighed against the desktop's
// reduce-motion setting, asked again at every change of digits so a new choice applies at once;
// and which change of the switches must be confirmed first.
#pragma once

#include <QtCore/QString>

class Preferences;
class ReduceMotion;

namespace DigitRoll {

// Preference keys, both Booleans that default to true.
inline const QString animateDigitsKey = QStringLiteral("animateDigits");
inline const QString respectReduceMotionKey = QStringLiteral("respectReduceMotion");

// The user's two switches, stored and changed together.
struct Switches {
    bool animate = true;
    bool respectReduceMotion = true;
    bool operator==(const Switches&) const = default;
};

Switches stored(const Preferences& preferences);
void store(const Switches& switches, Preferences& preferences);

// Whether `switches` roll digits even while the desktop asks for reduced motion.
bool rollsAgainstReduceMotion(const Switches& switches);
// Whether going from the stored switches to `proposed` must be confirmed first: only while the
// desktop asks for reduced motion, and only a change that starts rolling digits against it.
bool needsConfirmation(const Switches& stored, const Switches& proposed, bool reduceMotion);

// Roll when the user animates digits, unless they respect reduce motion and the desktop asks for it.
bool shouldRoll(bool animateDigits, bool respectReduceMotion, bool reduceMotion);
// A null `reduceMotion` (no desktop setting to follow) never reduces motion.
bool shouldRoll(const Preferences& preferences, const ReduceMotion* reduceMotion);

} // namespace DigitRoll
