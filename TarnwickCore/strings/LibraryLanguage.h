// Chooses which of the library's shipped languages its texts are shown in.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <optional>

namespace LibraryLanguage {

// The languages the library's catalogues exist for, in this order.
inline const QStringList shipped{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"),
                                 QStringLiteral("fr")};

// The application's preferred localizations, most preferred first (the user's UI languages).
QStringList hostLocalizations();

// A forced locale wins (its language if shipped, else English); otherwise the first host
// localization whose language part ("pt-BR" -> "pt", "es_419" -> "es") is shipped; else English.
QString resolve(const std::optional<QLocale>& forcing, const QStringList& hostLocalizations);

} // namespace LibraryLanguage
