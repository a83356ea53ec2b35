// Right ascension and declination as people type them: sexagesimal with spaces or colons
// ("05 35 17.3", "-05:23:28"), with units ("5h35m17.3s", "-5°23′28″", "-5d23m28s"), or decimal
// degrees ("83.8221", "-5.3911"). Checked field by field, with a message for each.
#pragma once

#include <QtCore/QString>

#include <variant>

namespace CelestialNotation {

// Degrees in [0, 360), or the message for the user. Hours unless it is a single number (or
// written with a degree sign), which is degrees.
std::variant<double, QString> rightAscension(const QString& text);

// Degrees in [-90, 90], or the message for the user.
std::variant<double, QString> declination(const QString& text);

struct Place {
    double rightAscensionDegrees = 0;
    double declinationDegrees = 0;
};

// Both in one text ("05 35 17.3 -05 23 28", "5h35m17.3s -5°23′28″", "83.8221 -5.3911"): the
// declination starts at its sign, or the fields split evenly; the first message when either part
// is refused.
std::variant<Place, QString> place(const QString& text);

// The editable texts of a place, which read back within 0.005 s of time and 0.05":
// "05 35 17.300" and "-05 23 28.00".
QString rightAscensionText(double degrees);
QString declinationText(double degrees);

} // namespace CelestialNotation
