// The targets' numbers as the window and the command line write them: signed hour angles,
// countdowns, instants in UTC, and the airmass.
#pragma once

#include <QtCore/QString>

#include <optional>
#include <string>

namespace SkyText {

// "+1h 02m 03s" (west of the meridian) or "-0h 00m 59s", truncated to the second; "—" when not
// finite.
QString hourAngle(double hours);

// "3h 07m" until an event (truncated to the minute; "0h 00m" under a minute); "—" for none.
QString countdown(std::optional<double> seconds);

// `value` with `decimals` digits after the point, as printf's %.*f writes it in the C locale.
QString fixed(double value, int decimals);

// The same three texts as Latin-1 characters, empty where the text is "—": short enough to be kept
// without an allocation, so the table compares them each second and makes a QString only of
// those that changed.
std::string hourAngleDigits(double hours);
std::string countdownDigits(std::optional<double> seconds);
std::string fixedDigits(double value, int decimals);

// ISO 8601 in UTC with Z, to the nearest second ("2024-05-31T02:15:03Z").
QString utc(double instant);

// Air masses along the line of sight at an apparent altitude (degrees), by Kasten and Young's
// formula (1989; 38 at the horizon); none below it.
std::optional<double> airmass(double apparentAltitudeDegrees);

} // namespace SkyText
