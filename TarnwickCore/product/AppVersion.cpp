/*
 * Builds the version line from texts read off the Qt application object at each call; nothing is
 * cached, and an empty text becomes "?".
 */
#include "product/AppVersion.h"

#include "strings/LibraryStrings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

namespace AppVersion {

namespace {

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

QString shortVersion()
{
    return orUnknown(QCoreApplication::applicationVersion());
}

QString build()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return orUnknown(QString());
    // A property never set gives an invalid QVariant, and other types are not converted: an int 37
    // yields "?".
    const QVariant value = app->property("applicationBuild");
    return orUnknown(value.typeId() == QMetaType::QString ? value.toString() : QString());
}

QString display(const std::optional<QLocale>& locale, const std::optional<QString>& shortVersion,
                const std::optional<QString>& build)
{
    // The parameters hide the functions of the same name, hence the qualified calls. A given empty
    // text is passed on as it is.
    return LibraryStrings::format(QStringLiteral("about.versionLine"), LibraryBundle::core(), locale,
                                  shortVersion.value_or(AppVersion::shortVersion()),
                                  build.value_or(AppVersion::build()));
}

} // namespace AppVersion
