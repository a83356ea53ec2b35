// Reads the instants and numbers that velmora-cli's commands take as arguments, the same way in
// every command (--at TIME, degrees).
#pragma once

#include <QtCore/QString>

#include <optional>

namespace InstantArgument {

// How --at is written, for a command's help text.
inline constexpr const char* syntax = "Unix seconds, optionally with a fraction (1717121703.25), or an ISO-8601 "
                                      "time with an optional fraction of the second and Z or an offset from UTC "
                                      "(2024-05-31T02:15:03Z, 2024-05-31T02:15:03.250Z, 2024-05-31T04:15:03+02:00)";

// A finite number in the C locale's notation ("." as decimal separator), or none.
std::optional<double> finiteNumber(const QString& text);

// Unix seconds, or an ISO-8601 time "YYYY-MM-DDTHH:MM:SS[.fraction]" with Z or +HH:MM / -HH:MM;
// none when the text is neither or names an instant no date can be given for.
std::optional<double> instant(const QString& text);

// The message for a --at value that `instant` refused.
QString unreadable(const QString& text);

} // namespace InstantArgument
