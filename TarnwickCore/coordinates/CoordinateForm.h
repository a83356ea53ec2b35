// The editable state behind every place where a location is typed: a name, the position as
// decimal texts and as DMS texts with hemispheres, and an elevation; converts and validates them.
#pragma once

#include "coordinates/CoordinateEntry.h"
#include "coordinates/CoordinateEntryMode.h"
#include "coordinates/CoordinateFormError.h"
#include "coordinates/Hemisphere.h"

#include <QtCore/QString>

#include <optional>
#include <variant>

// Whether validating a coordinate form demands a non-empty name.
enum class CoordinateFormNameRule {
    required,
    optional,
};

// The decimal texts are the authoritative position; the DMS fields are a second way of writing
// it. Typing into one does not update the other: only a mode change, `fill`, `load` and
// validation in DMS mode convert between them. Texts are kept exactly as typed.
struct CoordinateForm {
    using Validation = std::variant<CoordinateEntry, CoordinateFormError>;

    QString name;
    CoordinateEntryMode mode = CoordinateEntryMode::decimal;
    QString latitudeText;
    QString longitudeText;
    QString latDegreesText;
    QString latMinutesText;
    QString latSecondsText;
    LatitudeHemisphere latHemisphere = LatitudeHemisphere::north;
    QString lonDegreesText;
    QString lonMinutesText;
    QString lonSecondsText;
    LongitudeHemisphere lonHemisphere = LongitudeHemisphere::east;
    QString elevationText;

    CoordinateForm() = default;
    // Decimal mode, the position in both ways of writing it, the elevation when given.
    CoordinateForm(const QString& name, double latitude, double longitude,
                   std::optional<double> elevation = std::nullopt);

    // Sets the name and the position (both ways), and the elevation only when one is given;
    // the mode stays.
    void load(const QString& name, double latitude, double longitude, std::optional<double> elevation = std::nullopt);
    // The decimal texts from the position, then the DMS fields from them.
    void fill(double latitude, double longitude);
    void setElevation(double elevation);
    // The elevation text for a height: whole metres, "%.0f". (Named apart from the field.)
    static QString formatElevation(double elevation);

    // Converts the position into the representation being switched to.
    void modeChanged(CoordinateEntryMode from, CoordinateEntryMode to);
    // The DMS fields from the decimal texts, rounded to 0.01". Changes nothing at all unless
    // both decimal texts are numbers that DMS can hold (finite, below 2^63 degrees).
    void applyDecimalToDMS();
    // Each decimal text from its DMS texts and hemisphere, independently; a text whose DMS
    // fields do not parse keeps what it held.
    void applyDMSToDecimal();

    // The finished entry, or the first failure in the order name, latitude, longitude,
    // elevation. In DMS mode the DMS fields are first converted into the decimal texts (so the
    // form changes), and a coordinate whose DMS fields do not parse fails. Decimal texts are read
    // as they stand, not trimmed. The elevation is read only when `checksElevation`, and must
    // then be a finite number.
    Validation validated(CoordinateFormNameRule nameRule, bool checksElevation);

    // A location name suggested by a search text: its first comma-separated piece, trimmed of
    // blanks; the text unchanged when that leaves nothing ("Paris, Île-de-France" gives "Paris").
    static QString nameFromSearch(const QString& text);
    // `text` without leading and trailing blanks: the Unicode space separators and the tab (line
    // breaks are not blanks and stay). Names and search texts are trimmed this way.
    static QString trimmedOfBlanks(const QString& text);

    bool operator==(const CoordinateForm&) const = default;
};
