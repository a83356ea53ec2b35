// The labels above the clock's readouts that do not depend on the sidereal kind (local time, UTC,
// Julian date), translated once for the window and the command line alike.
#pragma once

#include <QtCore/QString>

namespace ReadoutLabels {

// "LOCAL TIME (CEST)" with the zone's abbreviation, "LOCAL TIME" when the zone has none.
QString localTime(const QString& zoneAbbreviation);
QString utc();
QString julianDate();

} // namespace ReadoutLabels
