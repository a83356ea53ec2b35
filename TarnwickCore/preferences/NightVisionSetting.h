// Whether the windows are drawn red on black for eyes adapted to the dark, as it is stored in the
// preferences; the windows apply it (TarnwickUI), this is only the stored value.
#pragma once

#include <QtCore/QString>

class Preferences;

// Independent of the appearance setting: switching night vision off returns to the chosen look.
namespace NightVisionSetting {

inline const QString storageKey = QStringLiteral("nightVision");

// Off when nothing, or anything but a Boolean, is stored.
bool isOn(const Preferences& preferences);
void store(bool on, Preferences& preferences);

} // namespace NightVisionSetting
