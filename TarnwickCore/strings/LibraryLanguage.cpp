#include "strings/LibraryLanguage.h"

#include <QtCore/QRegularExpression>

namespace LibraryLanguage {

QStringList hostLocalizations()
{
    return QLocale().uiLanguages();
}

QString resolve(const std::optional<QLocale>& forcing, const QStringList& hostLocalizations)
{
    const QString english = QStringLiteral("en");
    if (forcing) {
        const QString code =
            forcing->language() == QLocale::C ? QString() : QLocale::languageToCode(forcing->language());
        return shipped.contains(code) ? code : english;
    }
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    for (const QString& localization : hostLocalizations) {
        const QString language = localization.toLower().section(separator, 0, 0);
        if (shipped.contains(language))
            return language;
    }
    return english;
}

} // namespace LibraryLanguage
