/*
 * Keeps the decimal and DMS texts of a position in step on request and turns the form into a
 * checked entry. Loading writes the decimal texts first and derives the DMS fields from them;
 * leaving DMS mode runs the conversion the other way. Validation in DMS mode also converts back
 * first, so range checks work on the decimal texts in both modes. Parsing is left to NumberSyntax
 * and DMSCoordinate, whose absent results either leave fields untouched or fail validation.
 */
#include "coordinates/CoordinateForm.h"

#include "coordinates/CoordinateText.h"
#include "coordinates/DMSCoordinate.h"
#include "coordinates/NumberSyntax.h"
#include "strings/DecimalText.h"

#include <cmath>

namespace {

// Blanks are the Unicode space separators and the tab; line breaks are not blanks and stay.
bool isBlank(QChar ch)
{
    return ch == u'\t' || ch.category() == QChar::Separator_Space;
}

// Both limits are included. The range test is negated as a whole so that a NaN, for which every
// comparison is false, is rejected too.
std::optional<double> numberWithin(const QString& text, double limit)
{
    const auto value = NumberSyntax::decimal(text);
    if (!value || !(*value >= -limit && *value <= limit))
        return std::nullopt;
    return value;
}

// The decimal text as DMS rounded for display; absent when it is no number DMS can hold.
std::optional<DMSCoordinate> roundedDMS(const QString& decimalText)
{
    const auto value = NumberSyntax::decimal(decimalText);
    if (!value)
        return std::nullopt;
    const auto split = DMSCoordinate::from(*value);
    return split ? split->roundedToHundredthsOfASecond() : std::nullopt;
}

} // namespace

QString CoordinateForm::trimmedOfBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

CoordinateForm::CoordinateForm(const QString& name, double latitude, double longitude, std::optional<double> elevation)
{
    load(name, latitude, longitude, elevation);
}

void CoordinateForm::load(const QString& newName, double latitude, double longitude, std::optional<double> elevation)
{
    name = newName;
    fill(latitude, longitude);
    // Without a new elevation the old text stays, so reusing a form for another position keeps the
    // height already typed.
    if (elevation)
        setElevation(*elevation);
}

void CoordinateForm::fill(double latitude, double longitude)
{
    latitudeText = CoordinateText::editable(latitude);
    longitudeText = CoordinateText::editable(longitude);
    // The DMS fields come from the six-decimal texts just written, not from the arguments: 46.8721
    // becomes "46.872100", then 46, 52 and 19.56.
    applyDecimalToDMS();
}

void CoordinateForm::setElevation(double elevation)
{
    elevationText = formatElevation(elevation);
}

QString CoordinateForm::formatElevation(double elevation)
{
    return DecimalText::fixed(elevation, 0);
}

// Converts only the texts; `mode` itself is not set here. Equal modes return early because a
// needless conversion would replace typed text with its rounded form.
void CoordinateForm::modeChanged(CoordinateEntryMode from, CoordinateEntryMode to)
{
    if (from == to)
        return;
    if (to == CoordinateEntryMode::dms)
        applyDecimalToDMS();
    else
        applyDMSToDecimal();
}

void CoordinateForm::applyDecimalToDMS()
{
    const auto latitude = roundedDMS(latitudeText);
    const auto longitude = roundedDMS(longitudeText);
    // Both angles are checked before any field is written, so the DMS fields never mix a new
    // latitude with an old longitude.
    if (!latitude || !longitude)
        return;
    latDegreesText = latitude->degreesText();
    latMinutesText = latitude->minutesText();
    latSecondsText = latitude->secondsText();
    latHemisphere = LatitudeHemisphere::forSign(latitude->isNegative);
    lonDegreesText = longitude->degreesText();
    lonMinutesText = longitude->minutesText();
    lonSecondsText = longitude->secondsText();
    lonHemisphere = LongitudeHemisphere::forSign(longitude->isNegative);
}

void CoordinateForm::applyDMSToDecimal()
{
    if (const auto latitude =
            DMSCoordinate::fromTexts(latDegreesText, latMinutesText, latSecondsText, latHemisphere.isNegative()))
        latitudeText = CoordinateText::editable(latitude->decimalDegrees());
    if (const auto longitude =
            DMSCoordinate::fromTexts(lonDegreesText, lonMinutesText, lonSecondsText, lonHemisphere.isNegative()))
        longitudeText = CoordinateText::editable(longitude->decimalDegrees());
}

CoordinateForm::Validation CoordinateForm::validated(CoordinateFormNameRule nameRule, bool checksElevation)
{
    // In DMS mode the DMS fields are what the user sees: one that cannot be read fails its
    // coordinate rather than letting the decimal text left from an earlier conversion through.
    bool latitudeUnreadable = false;
    bool longitudeUnreadable = false;
    // Readability is recorded before converting, because applyDMSToDecimal() silently keeps the
    // old decimal text when a coordinate does not parse. The flags are reported only later, so
    // that a missing name still comes first.
    if (mode == CoordinateEntryMode::dms) {
        latitudeUnreadable =
            !DMSCoordinate::fromTexts(latDegreesText, latMinutesText, latSecondsText, latHemisphere.isNegative());
        longitudeUnreadable =
            !DMSCoordinate::fromTexts(lonDegreesText, lonMinutesText, lonSecondsText, lonHemisphere.isNegative());
        // The converted texts are what the range checks below read: 90, 0 and 1 with south gives
        // "-90.000278", which fails as a bad latitude.
        applyDMSToDecimal();
    }
    QString trimmedName = trimmedOfBlanks(name);
    if (nameRule == CoordinateFormNameRule::required && trimmedName.isEmpty())
        return CoordinateFormError::missingName;
    const auto latitude = latitudeUnreadable ? std::nullopt : numberWithin(latitudeText, 90.0);
    if (!latitude)
        return CoordinateFormError::badLatitude;
    const auto longitude = longitudeUnreadable ? std::nullopt : numberWithin(longitudeText, 180.0);
    if (!longitude)
        return CoordinateFormError::badLongitude;
    std::optional<double> elevation;
    if (checksElevation) {
        // Any height is accepted, but "inf" and "nan" are no height at all.
        elevation = NumberSyntax::decimal(elevationText);
        if (!elevation || !std::isfinite(*elevation))
            return CoordinateFormError::badElevation;
    }
    // The elevation stays absent when it was not checked, even if its field holds text.
    return CoordinateEntry{std::move(trimmedName), *latitude, *longitude, elevation};
}

QString CoordinateForm::nameFromSearch(const QString& text)
{
    // Empty pieces are skipped, so ", Paris" gives "Paris". A piece of blanks is not empty: " ,
    // Paris" starts with one, and the whole text is returned.
    const QStringList pieces = text.split(u',', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return text;
    const QString first = trimmedOfBlanks(pieces.first());
    return first.isEmpty() ? text : first;
}
