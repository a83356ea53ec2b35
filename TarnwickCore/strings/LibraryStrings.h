// Looks up the library's own texts by key in its per-language string tables.
#pragma once

#include "strings/LibraryLanguage.h"

#include <QtCore/QString>

#include <optional>

// A library module's string tables: a resource folder holding one flat JSON object per shipped
// language ("<lang>.json", {"key": "text"}, placeholders %1 %2 ...).
struct LibraryBundle {
    QString folder;

    static LibraryBundle core() { return {QStringLiteral(":/TarnwickCore/i18n")}; }
};

namespace LibraryStrings {

// The text for `key` in the language resolved from `forcing` and `hostLocalizations`; the key
// itself when that language's table is missing or lacks the key.
QString string(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing = std::nullopt,
               const QStringList& hostLocalizations = LibraryLanguage::hostLocalizations());

// The text for `key` used as a format: its placeholders are filled in one pass, so an argument
// that itself contains "%1" is inserted as it is.
template<typename... Args>
QString format(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing,
               const Args&... args)
{
    return string(key, bundle, forcing).arg(args...);
}

} // namespace LibraryStrings

// The TarnwickCore table, the one the core's own types speak through.
namespace CoreStrings {
inline QString text(const QString& key, const std::optional<QLocale>& locale = std::nullopt)
{
    return LibraryStrings::string(key, LibraryBundle::core(), locale);
}
} // namespace CoreStrings
