// The TarnwickUI string table: the texts of the shared interface components.
#pragma once

#include "strings/LibraryStrings.h"

namespace UIStrings {

inline LibraryBundle bundle()
{
    return {QStringLiteral(":/TarnwickUI/i18n")};
}

inline QString text(const QString& key, const std::optional<QLocale>& locale = std::nullopt)
{
    return LibraryStrings::string(key, bundle(), locale);
}

} // namespace UIStrings
