/*
 * Fills the localized library line from compile-time constants, so these three values do not
 * depend on the application object.
 */
#include "product/LibraryInfo.h"

#include "strings/LibraryStrings.h"

namespace LibraryInfo {

QString aboutLine(const std::optional<QLocale>& locale)
{
    return LibraryStrings::format(QStringLiteral("about.libraryVersion"), LibraryBundle::core(), locale,
                                  QString::fromLatin1(name), QString::fromLatin1(version), QString::fromLatin1(build));
}

} // namespace LibraryInfo
