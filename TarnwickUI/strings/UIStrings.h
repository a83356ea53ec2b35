// The TarnwickUI texts: those of the shared interface components.
#pragma once

#include "strings/LibraryStrings.h"

namespace UIStrings {

LibraryBundle bundle();

inline QString text(const QString& key, const std::optional<QLocale>& locale = std::nullopt)
{
    return LibraryStrings::string(key, bundle(), locale);
}

} // namespace UIStrings
