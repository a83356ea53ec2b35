// Words that differ between the platforms the application runs on: what the computer and its
// operating system are called in sentences, and which desktop's settings the advice names.
#pragma once

#include "timecheck/TimeCheckWording.h"

#include <QtCore/QString>

namespace PlatformWords {

// Whose settings the advice texts describe: the library's wording tells the same platforms apart.
using Desktop = TimeCheckWording::Platform;

// The desktop this build runs on.
inline Desktop current()
{
    return TimeCheckWording::currentPlatform();
}

// The word for the computer inserted into sentences: "Mac" on macOS, "computer" elsewhere (translated).
QString device();

// The operating system inside sentences: "macOS" on macOS; elsewhere "the system" (translated), since a
// Linux system goes by its distribution's name.
QString operatingSystem();

} // namespace PlatformWords
