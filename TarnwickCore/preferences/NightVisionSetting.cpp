/*
 * Passes one Boolean to and from the preferences; a stored text "true" reads as false.
 */
#include "preferences/NightVisionSetting.h"

#include "preferences/Preferences.h"

namespace NightVisionSetting {

bool isOn(const Preferences& preferences)
{
    return preferences.boolean(storageKey, false);
}

void store(bool on, Preferences& preferences)
{
    preferences.setBoolean(storageKey, on);
}

} // namespace NightVisionSetting
