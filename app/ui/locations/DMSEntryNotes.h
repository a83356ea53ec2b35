// What the editor tells about degrees, minutes and seconds as typed: which field cannot be read,
// and the reading an entry whose minutes or seconds run past 60 will be saved as.
#pragma once

#include "coordinates/CoordinateForm.h"

#include <QtCore/QString>

#include <optional>

namespace DMSEntryNotes {

enum class Field { latDegrees, latMinutes, latSeconds, lonDegrees, lonMinutes, lonSeconds };

struct Unreadable {
    Field field;
    QString message; // names the field, in the current language
};

// The first field, in reading order, that is not a number of its kind (whole degrees, whole
// minutes, seconds with a fraction); none when all six can be read.
std::optional<Unreadable> firstUnreadable(const CoordinateForm& form);

// One line per coordinate whose minutes or seconds lie outside 0 to under 60, with the reading it
// will be saved as ("Latitude will be saved as 45° 15′ 40.08″ N."); empty when none does. Such
// entries are accepted and carried over, so the user sees the result before saving.
QString carriedReadings(const CoordinateForm& form);

// An angle as the form shows a reading: 45° 15′ 40.08″ N, rounded to hundredths of a second.
QString reading(double degrees, bool isLatitude);

} // namespace DMSEntryNotes
