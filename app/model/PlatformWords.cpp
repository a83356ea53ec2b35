#include "PlatformWords.h"

#include "strings/LibraryStrings.h"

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
    return CoreStrings::text(QStringLiteral("timecheck.device.computer")); // the library's views say the same
}

QString operatingSystem()
{
    if (current() == Desktop::mac)
        return QStringLiteral("macOS");
    //: The operating system inside sentences such as "This contacts those servers, as the system itself does to set its clock."
    return QCoreApplication::translate("PlatformWords", "the system");
}

} // namespace PlatformWords
