/*
 * Decides from two stored switches and the desktop's setting whether digits roll, reading the
 * preferences on each call and keeping no state between calls.
 */
#include "readouts/DigitRoll.h"

#include "appearance/ReduceMotion.h"
#include "preferences/Preferences.h"

namespace DigitRoll {

bool shouldRoll(bool animateDigits, bool respectReduceMotion, bool reduceMotion)
{
    return animateDigits && !(respectReduceMotion && reduceMotion);
}

bool shouldRoll(const Preferences& preferences, const ReduceMotion* reduceMotion)
{
    const Switches switches = stored(preferences);
    return shouldRoll(switches.animate, switches.respectReduceMotion, reduceMotion && reduceMotion->isOn());
}

Switches stored(const Preferences& preferences)
{
    return {preferences.boolean(animateDigitsKey, true), preferences.boolean(respectReduceMotionKey, true)};
}

void store(const Switches& switches, Preferences& preferences)
{
    preferences.setBoolean(animateDigitsKey, switches.animate);
    preferences.setBoolean(respectReduceMotionKey, switches.respectReduceMotion);
}

bool rollsAgainstReduceMotion(const Switches& switches)
{
    return switches.animate && !switches.respectReduceMotion;
}

bool needsConfirmation(const Switches& stored, const Switches& proposed, bool reduceMotion)
{
    // With reduced motion on, going from {true, true} or {false, false} to {true, false} needs
    // confirming; if {true, false} is already stored, digits roll against the setting anyway and
    // nothing is asked again.
    return reduceMotion && rollsAgainstReduceMotion(proposed) && !rollsAgainstReduceMotion(stored);
}

} // namespace DigitRoll
