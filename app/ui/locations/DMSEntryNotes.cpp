/*
 * Checks and words the degrees, minutes and seconds held as text in a coordinate form, without
 * changing the form. One path parses the six texts in turn and pairs the first failure with a
 * translated message. The other builds an angle from each coordinate's texts and, where minutes or
 * seconds overflow, words the normalised reading. The functions share no state, so they can be
 * called in any order.
 */
#include "locations/DMSEntryNotes.h"

#include "coordinates/DMSCoordinate.h"
#include "coordinates/Hemisphere.h"
#include "coordinates/NumberSyntax.h"
#include "readouts/ClockDigits.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace DMSEntryNotes {

namespace {

// Holds a whole sentence per field instead of joining parts, so that a translation can order and
// inflect its words freely.
QString unreadableMessage(Field field)
{
    switch (field) {
    case Field::latDegrees:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The latitude's degrees can't be read: enter a whole number, such as 46.");
    case Field::latMinutes:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The latitude's minutes can't be read: enter a whole number, such as 52.");
    case Field::latSeconds:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The latitude's seconds can't be read: enter a number, such as 19.56.");
    case Field::lonDegrees:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The longitude's degrees can't be read: enter a whole number, such as 96.");
    case Field::lonMinutes:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The longitude's minutes can't be read: enter a whole number, such as 47.");
    case Field::lonSeconds:
        return QCoreApplication::translate("DMSEntryNotes",
                                           "The longitude's seconds can't be read: enter a number, such as 23.28.");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // about a field added without a message.
    return {};
}

// False for an angle that could not be built, so callers may dereference the angle once this is
// true. 60 itself counts as outside, 59.99 does not.
bool carriesOver(const std::optional<DMSCoordinate>& angle)
{
    const auto outside = [](double part) { return part < 0 || part >= 60; };
    return angle && (outside(double(angle->minutes)) || outside(angle->seconds));
}

} // namespace

std::optional<Unreadable> firstUnreadable(const CoordinateForm& form)
{
    // The order here decides which failure is reported: with latitude minutes and longitude
    // degrees both unreadable, the latitude is named. The texts are references into `form`, valid
    // for this call.
    const struct {
        Field field;
        const QString& text;
        bool whole;
    } fields[] = {
        {Field::latDegrees, form.latDegreesText, true},  {Field::latMinutes, form.latMinutesText, true},
        {Field::latSeconds, form.latSecondsText, false}, {Field::lonDegrees, form.lonDegreesText, true},
        {Field::lonMinutes, form.lonMinutesText, true},  {Field::lonSeconds, form.lonSecondsText, false},
    };
    for (const auto& f : fields) {
        const bool readable =
            f.whole ? NumberSyntax::integer(f.text).has_value() : NumberSyntax::decimal(f.text).has_value();
        if (!readable)
            return Unreadable{f.field, unreadableMessage(f.field)};
    }
    return std::nullopt;
}

QString reading(double degrees, bool isLatitude)
{
    const auto split = DMSCoordinate::from(degrees);
    // Rounding comes before the sign and the parts are read, so all four pieces of the text
    // describe the same value.
    const auto rounded = split ? split->roundedToHundredthsOfASecond() : std::nullopt;
    if (!rounded)
        return ClockDigits::placeholder();
    const QString hemisphere = isLatitude ? LatitudeHemisphere::forSign(rounded->isNegative).localizedSymbol()
                                          : LongitudeHemisphere::forSign(rounded->isNegative).localizedSymbol();
    return QStringLiteral("%1° %2′ %3″ %4")
        .arg(rounded->degreesText(), rounded->minutesText(), rounded->secondsText(), hemisphere);
}

QString carriedReadings(const CoordinateForm& form)
{
    const auto latitude = DMSCoordinate::fromTexts(form.latDegreesText, form.latMinutesText, form.latSecondsText,
                                                   form.latHemisphere.isNegative());
    const auto longitude = DMSCoordinate::fromTexts(form.lonDegreesText, form.lonMinutesText, form.lonSecondsText,
                                                    form.lonHemisphere.isNegative());
    QStringList lines;
    // The carry comes from going through decimal degrees: 45° 75′ 0″ is 45 + 75/60 = 46.25, which
    // splits again into 46° 15′ 0″.
    if (carriesOver(latitude))
        //: %1 is a reading such as 45° 15′ 40.08″ N
        lines.append(QCoreApplication::translate("DMSEntryNotes", "Latitude will be saved as %1.")
                         .arg(reading(latitude->decimalDegrees(), true)));
    if (carriesOver(longitude))
        //: %1 is a reading such as 93° 15′ 54.00″ W
        lines.append(QCoreApplication::translate("DMSEntryNotes", "Longitude will be saved as %1.")
                         .arg(reading(longitude->decimalDegrees(), false)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace DMSEntryNotes
