#include "strings/LibraryLanguage.h"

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
    for (const QString& localization : hostLocalizations) {
        // The language is what comes before the first '-' or '_' ("pt-BR", "es_ES"), found by hand:
        // a regular expression here would load and compile one at every start of the programs.
        const QString lower = localization.toLower();
        qsizetype end = 0;
        while (end < lower.size() && lower.at(end) != u'-' && lower.at(end) != u'_')
            ++end;
        const QString language = lower.left(end);
        if (shipped.contains(language))
            return language;
    }
    return english;
}

} // namespace LibraryLanguage
