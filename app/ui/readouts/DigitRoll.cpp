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
    return shouldRoll(preferences.boolean(animateDigitsKey, true), preferences.boolean(respectReduceMotionKey, true),
                      reduceMotion && reduceMotion->isOn());
}

} // namespace DigitRoll
