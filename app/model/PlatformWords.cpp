#include "PlatformWords.h"

#include <QtCore/QCoreApplication>

namespace PlatformWords {

QString device()
{
    return TimeCheckWording{}.deviceName(); // the library's views say the same word
}

QString operatingSystem()
{
    if (current() == Desktop::mac)
        return QStringLiteral("macOS");
    //: The operating system inside sentences such as "This contacts those servers, as the system itself does to set its clock."
    return QCoreApplication::translate("PlatformWords", "the system");
}

} // namespace PlatformWords
