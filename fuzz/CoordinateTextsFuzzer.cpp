// Coordinate texts as people type them: decimal degrees and DMS fields in the location form, and
// the command line's DMS notation. Whatever is typed, an accepted position lies on the globe and
// reads back from its own editable text; a refusal has a message.
//
// Input: the form's fields separated by tabs (latitude, longitude, then the three DMS fields of
// each, then the elevation); the input's length picks the hemispheres.

#include "FuzzSupport.h"

#include "CoordinateArguments.h"
#include "coordinates/CoordinateForm.h"
#include "coordinates/CoordinateText.h"
#include "coordinates/DMSCoordinate.h"
#include "coordinates/NumberSyntax.h"

#include <QtCore/QStringList>

#include <cmath>

namespace {

bool hasBlankOrControl(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7f)
            return true;
    }
    return false;
}

void checkPosition(double latitude, double longitude)
{
    Fuzz::require(std::isfinite(latitude) && std::abs(latitude) <= 90, "an accepted latitude lies within ±90°");
    Fuzz::require(std::isfinite(longitude) && std::abs(longitude) <= 180, "an accepted longitude lies within ±180°");
}

void checkEditableText(double degrees)
{
    const auto reread = NumberSyntax::decimal(CoordinateText::editable(degrees));
    // Six decimals: half a millionth of a degree, and the rounding of the last digit.
    Fuzz::require(reread && std::abs(*reread - degrees) <= 5e-7 + 1e-12, "an angle reads back from its editable text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = Fuzz::text(data, size);
    const QStringList fields = input.split(QLatin1Char('\t'));
    const auto field = [&](int index) { return fields.value(index); };

    if (NumberSyntax::decimal(input) || NumberSyntax::integer(input))
        Fuzz::require(!hasBlankOrControl(input), "a number has no blank or control character");

    for (const CoordinateEntryMode mode : CoordinateEntryMode::allCases()) {
        CoordinateForm form;
        form.mode = mode;
        form.latitudeText = field(0);
        form.longitudeText = field(1);
        form.latDegreesText = field(2);
        form.latMinutesText = field(3);
        form.latSecondsText = field(4);
        form.lonDegreesText = field(5);
        form.lonMinutesText = field(6);
        form.lonSecondsText = field(7);
        form.elevationText = field(8);
        form.latHemisphere = size % 2 ? LatitudeHemisphere::south : LatitudeHemisphere::north;
        form.lonHemisphere = size % 4 >= 2 ? LongitudeHemisphere::west : LongitudeHemisphere::east;
        const CoordinateForm::Validation validation = form.validated(CoordinateFormNameRule::optional, true);
        if (const auto* entry = std::get_if<CoordinateEntry>(&validation)) {
            checkPosition(entry->latitude, entry->longitude);
            checkEditableText(entry->latitude);
            checkEditableText(entry->longitude);
            Fuzz::require(!entry->elevationMeters || std::isfinite(*entry->elevationMeters),
                          "a checked elevation is a finite number");
        } else {
            Fuzz::require(!std::get<CoordinateFormError>(validation).message().isEmpty(), "a refusal has a message");
        }
    }

    // Decimal degrees split into DMS and summed back give the angle again.
    if (const auto degrees = NumberSyntax::decimal(field(0)); degrees && std::isfinite(*degrees)) {
        if (const auto dms = DMSCoordinate::from(*degrees)) {
            const double tolerance = 1e-12 * std::max(1.0, std::abs(*degrees));
            Fuzz::require(std::abs(dms->decimalDegrees() - *degrees) <= tolerance, "DMS sums back to its angle");
            if (const auto rounded = dms->roundedToHundredthsOfASecond())
                Fuzz::require(std::abs(rounded->decimalDegrees() - *degrees) <= 0.005 / 3600 + tolerance,
                              "rounding to 0.01\" moves an angle by at most 0.005\"");
        } else {
            Fuzz::require(std::abs(*degrees) >= 9.2e18, "only angles beyond 2^63 degrees cannot be split");
        }
    }

    const auto position = CoordinateArguments::parse(field(0), field(1));
    if (const auto* coordinate = std::get_if<QGeoCoordinate>(&position))
        checkPosition(coordinate->latitude(), coordinate->longitude());
    else
        Fuzz::require(!std::get<QString>(position).isEmpty(), "a refused command-line position has a message");
    return 0;
}
