// The shared library's own name, version and build, and the line the about panel shows for it.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace LibraryInfo {

inline constexpr char name[] = "TarnwickLib";
inline constexpr char version[] = "1.10";
inline constexpr char build[] = "24";

// "about.libraryVersion" of TarnwickCore's table filled with name, version and build.
QString aboutLine(const std::optional<QLocale>& locale = std::nullopt);

} // namespace LibraryInfo
