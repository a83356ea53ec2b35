// Looks up the library's own texts by key in its per-language translation catalogues.
#pragma once

#include "strings/LibraryLanguage.h"

#include <QtCore/QString>

#include <optional>
#include <span>

// One text of a library: its English sentence, the catalogues' source text, and its key, which is
// also the catalogues' disambiguation (the pair is what QT_TRANSLATE_NOOP3 gives). Placeholders are
// %1 %2 ..., and %n for a count.
struct LibraryText {
    const char* source;
    const char* key;
};

// A library module's texts and where its compiled catalogues are: one "<name>_<language>.qm" per
// shipped language in `folder`, translating the context `context`. English is the source language;
// its catalogue holds only the plural forms.
struct LibraryBundle {
    QString folder;
    QString name;
    const char* context;
    std::span<const LibraryText> texts;

    static LibraryBundle core();
};

namespace LibraryStrings {

// The text for `key` in the language resolved from `forcing` and `hostLocalizations`: that
// language's translation, else the English sentence; the key itself when the language's catalogue
// is missing or the key is not one of the bundle's. With a `count`, its plural form, with %n
// replaced by the count.
QString string(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing = std::nullopt,
               const QStringList& hostLocalizations = LibraryLanguage::hostLocalizations(),
               std::optional<int> count = std::nullopt);

// The text for `key` used as a format: its placeholders are filled in one pass, so an argument
// that itself contains "%1" is inserted as it is.
template<typename... Args>
QString format(const QString& key, const LibraryBundle& bundle, const std::optional<QLocale>& forcing,
               const Args&... args)
{
    return string(key, bundle, forcing).arg(args...);
}

} // namespace LibraryStrings

// The TarnwickCore texts, the ones the core's own types speak through.
namespace CoreStrings {
inline QString text(const QString& key, const std::optional<QLocale>& locale = std::nullopt)
{
    return LibraryStrings::string(key, LibraryBundle::core(), locale);
}
inline QString counted(const QString& key, int count, const std::optional<QLocale>& locale = std::nullopt)
{
    return LibraryStrings::string(key, LibraryBundle::core(), locale, LibraryLanguage::hostLocalizations(), count);
}
} // namespace CoreStrings
