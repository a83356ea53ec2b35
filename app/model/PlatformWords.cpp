#include "PlatformWords.h"

#include <QtCore/QCoreApplication>

namespace PlatformWords {

Desktop current()
{
#ifdef Q_OS_MACOS
    return Desktop::mac;
#else
    return Desktop::linuxDesktop;
#endif
}

QString device()
{
    if (current() == Desktop::mac)
        return QStringLiteral("Mac");
    //: The word for the user's computer inside sentences such as "Your computer's clock is 12 milliseconds behind the time servers."
    return QCoreApplication::translate("PlatformWords", "computer");
}

QString operatingSystem()
{
    if (current() == Desktop::mac)
        return QStringLiteral("macOS");
    //: The operating system inside sentences such as "This contacts those servers, as the system itself does to set its clock."
    return QCoreApplication::translate("PlatformWords", "the system");
}

} // namespace PlatformWords
