#include "CoordinateArguments.h"

#include "coordinates/CoordinateForm.h"

#include <QtCore/QRegularExpression>

namespace CoordinateArguments {

namespace {

// The DMS fields of one angle, as the form holds them.
struct DMSTexts {
    QString degrees;
    QString minutes;
    QString seconds;
    QString hemisphere;
};

// 46°52'19.56"N, 46°52'N, 46°N; also with ′ ″ and '' for minutes and seconds, "d" for degrees,
// and spaces between the parts. Nothing around them: white space there, a line break above all,
// is a slip and makes the text no DMS text.
std::optional<DMSTexts> splitDMS(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"((\d+)\h*[°d]\h*(?:(\d+)\h*['′]\h*)?(?:(\d+(?:\.\d+)?)\h*(?:"|″|'')\h*)?([NSEWnsew]))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto orZero = [](const QString& part) { return part.isEmpty() ? QStringLiteral("0") : part; };
    return DMSTexts{match.captured(1), orZero(match.captured(2)), orZero(match.captured(3)),
                    match.captured(4).toUpper()};
}

// One angle into the form: a decimal text as typed, or a DMS text into the angle's DMS fields
// (left empty when the hemisphere belongs to the other axis, so the form refuses the angle).
template<typename HemisphereType>
void enter(const QString& text, QString& decimalText, QString& degreesText, QString& minutesText, QString& secondsText,
           HemisphereType& hemisphere)
{
    const std::optional<DMSTexts> dms = splitDMS(text);
    if (!dms) {
        decimalText = text;
        return;
    }
    if (const std::optional<HemisphereType> typed = HemisphereType::fromRawValue(dms->hemisphere)) {
        degreesText = dms->degrees;
        minutesText = dms->minutes;
        secondsText = dms->seconds;
        hemisphere = *typed;
    }
}

} // namespace

std::variant<QGeoCoordinate, QString> parse(const QString& latitudeText, const QString& longitudeText)
{
    // The form turns DMS fields into their angle's decimal text and then checks both decimal texts.
    CoordinateForm form;
    form.mode = CoordinateEntryMode::decimal;
    enter(latitudeText, form.latitudeText, form.latDegreesText, form.latMinutesText, form.latSecondsText,
          form.latHemisphere);
    enter(longitudeText, form.longitudeText, form.lonDegreesText, form.lonMinutesText, form.lonSecondsText,
          form.lonHemisphere);
    form.applyDMSToDecimal();

    const CoordinateForm::Validation validation = form.validated(CoordinateFormNameRule::optional, false);
    if (const auto* error = std::get_if<CoordinateFormError>(&validation))
        return error->message();
    const CoordinateEntry& entry = std::get<CoordinateEntry>(validation);
    return QGeoCoordinate(entry.latitude, entry.longitude);
}

} // namespace CoordinateArguments
