/*
 * Exercises the coordinate form from typed text to a validated entry or the first error. The form
 * holds each position twice, as decimal texts and as degree, minute and second fields with a
 * hemisphere, and the mode decides which of them validation reads. In DMS mode validation first
 * rewrites the decimal texts from the DMS fields, so validating can change the form. Loading a
 * position fills both sets, and a mode change converts from the old set to the new one.
 */
#include "coordinates/CoordinateForm.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

// Sets just the three texts and leaves the mode at its default, which has to be decimal for these
// texts to be the ones read.
CoordinateForm decimalForm(const char16_t* name, const char16_t* latitude, const char16_t* longitude)
{
    CoordinateForm form;
    form.name = QString::fromUtf16(name);
    form.latitudeText = QString::fromUtf16(latitude);
    form.longitudeText = QString::fromUtf16(longitude);
    return form;
}

// The constructor fills both sets of fields, so after the mode is changed the DMS fields (96, 47,
// 23.28 west) and the decimal text still agree. Tests then spoil one side and see which one is
// used.
CoordinateForm fargoInDMS()
{
    CoordinateForm form(QStringLiteral("Fargo"), 46.8721, -96.7898);
    form.mode = CoordinateEntryMode::dms;
    return form;
}

// Gives no value when validation succeeded, so a table can hold the expected error and
// std::nullopt for a valid form.
std::optional<CoordinateFormError> errorOf(const CoordinateForm::Validation& result)
{
    if (const auto* error = std::get_if<CoordinateFormError>(&result))
        return *error;
    return std::nullopt;
}

} // namespace

TEST(CoordinateForm, validationChecksNameLatitudeLongitudeInThatOrder)
{
    using Error = CoordinateFormError;
    // The limits themselves are valid, and 90.0000001 is already too much. Hexadecimal and
    // exponent forms count as numbers: "0x1p4" is 16 and "1e2" is 100. The last rows have several
    // bad fields at once and show that the earliest check decides the error.
    const struct {
        const char16_t *name, *latitude, *longitude;
        std::optional<Error> error;
    } cases[] = {
        {u"Home", u"45.5", u"10", std::nullopt},
        {u"Home", u"+45.5", u"10", std::nullopt},
        {u"Home", u"90", u"180", std::nullopt},
        {u"Home", u"-90", u"-180", std::nullopt},
        {u"Home", u"0x1p4", u"1e2", std::nullopt},
        {u"Home", u" 45.5", u"10", Error::badLatitude},
        {u"Home", u"45.5 ", u"10", Error::badLatitude},
        {u"Home", u"45,5", u"10", Error::badLatitude},
        {u"Home", u"90.0000001", u"10", Error::badLatitude},
        {u"Home", u"nan", u"10", Error::badLatitude},
        {u"Home", u"-inf", u"10", Error::badLatitude},
        {u"Home", u"", u"10", Error::badLatitude},
        {u"Home", u"45", u"180.0000001", Error::badLongitude},
        {u"Home", u"45", u"10°", Error::badLongitude},
        {u"Home", u"45", u"", Error::badLongitude},
        {u"   ", u"45", u"10", Error::missingName},
        {u"", u"x", u"y", Error::missingName},
        {u"Home", u"x", u"y", Error::badLatitude},
    };
    for (const auto& c : cases) {
        // Not const, because validated() may rewrite the decimal texts.
        CoordinateForm form = decimalForm(c.name, c.latitude, c.longitude);
        EXPECT_EQ(errorOf(form.validated(CoordinateFormNameRule::required, false)), c.error)
            << QString::fromUtf16(c.latitude).toStdString() << " / " << QString::fromUtf16(c.longitude).toStdString();
    }
}

TEST(CoordinateForm, theNameIsTrimmedOfBlanksButNotOfLineBreaks)
{
    // Tabs, no-break spaces and ideographic spaces count as blanks at the ends; line breaks stay,
    // and so do the two blanks inside "Two  words".
    const struct {
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = {
        {u"  Home  ", u"Home"},
        {u"\tHome\u00A0\u3000", u"Home"},
        {u"\nHome\n", u"\nHome\n"},
        {u" Two  words ", u"Two  words"},
    };
    for (const auto& c : cases) {
        CoordinateForm form = decimalForm(c.typed, u"1", u"2");
        const auto result = form.validated(CoordinateFormNameRule::required, false);
        ASSERT_TRUE(std::holds_alternative<CoordinateEntry>(result));
        EXPECT_EQ(std::get<CoordinateEntry>(result).name, QString::fromUtf16(c.stored));
    }

    // A name of nothing but blanks trims to empty, which is an error under the required rule but a
    // valid empty name under the optional one.
    CoordinateForm blank = decimalForm(u"  \t ", u"1", u"2");
    EXPECT_EQ(blank.validated(CoordinateFormNameRule::optional, false),
              CoordinateForm::Validation(CoordinateEntry{QString(), 1, 2, std::nullopt}));
}

TEST(CoordinateForm, elevationIsReadOnlyWhenAskedFor)
{
    CoordinateForm form = decimalForm(u"Home", u"1", u"2");
    // With the last argument false this text is never judged, and the entry simply has no
    // elevation.
    form.elevationText = QStringLiteral("not a number");
    EXPECT_EQ(form.validated(CoordinateFormNameRule::required, false),
              CoordinateForm::Validation(CoordinateEntry{QStringLiteral("Home"), 1, 2, std::nullopt}));

    // Once elevation is asked for, an empty text is an error too and not "no elevation". "inf" and
    // "nan" fail as well, since only a finite number will do.
    const struct {
        const char16_t* text;
        std::optional<double> elevation;
    } cases[] = {{u"-12.5", -12.5},     {u"8848", 8848.0},      {u"", std::nullopt},
                 {u" 5", std::nullopt}, {u"inf", std::nullopt}, {u"nan", std::nullopt}};
    for (const auto& c : cases) {
        form.elevationText = QString::fromUtf16(c.text);
        const auto result = form.validated(CoordinateFormNameRule::required, true);
        if (c.elevation) {
            EXPECT_EQ(std::get<CoordinateEntry>(result).elevationMeters, c.elevation);
        } else {
            EXPECT_EQ(errorOf(result), CoordinateFormError::badElevation) << form.elevationText.toStdString();
        }
    }
}

TEST(CoordinateForm, startsFromAPositionInBothWaysOfWritingIt)
{
    // 46.8721 gives 0.8721 * 60 = 52.326 minutes, then 0.326 * 60 = 19.56 seconds. The DMS fields
    // hold the size of the angle and the hemisphere holds its sign, so -93.265 becomes 93, 15,
    // 54.00 west. Elevation is rounded to whole metres, 274.6 to 275.
    const CoordinateForm form(QStringLiteral("Fargo"), 46.8721, -93.265, 274.6);
    EXPECT_EQ(form.mode, CoordinateEntryMode::decimal);
    EXPECT_EQ(form.latitudeText, QStringLiteral("46.872100"));
    EXPECT_EQ(form.longitudeText, QStringLiteral("-93.265000"));
    EXPECT_EQ((QStringList{form.latDegreesText, form.latMinutesText, form.latSecondsText}),
              (QStringList{QStringLiteral("46"), QStringLiteral("52"), QStringLiteral("19.56")}));
    EXPECT_EQ(form.latHemisphere, LatitudeHemisphere::north);
    EXPECT_EQ((QStringList{form.lonDegreesText, form.lonMinutesText, form.lonSecondsText}),
              (QStringList{QStringLiteral("93"), QStringLiteral("15"), QStringLiteral("54.00")}));
    EXPECT_EQ(form.lonHemisphere, LongitudeHemisphere::west);
    EXPECT_EQ(form.elevationText, QStringLiteral("275"));
    EXPECT_EQ(CoordinateForm(QStringLiteral("Fargo"), 46.8721, -93.265).elevationText, QString());
}

TEST(CoordinateForm, loadKeepsTheModeAndAnElevationNotGiven)
{
    CoordinateForm form = fargoInDMS();
    form.setElevation(-3.5);
    // Loading without an elevation leaves the earlier one in place: -3.5, written as "-4" because
    // halves round away from zero. The load further down does pass one and replaces it.
    form.load(QStringLiteral("Pole"), -90, 0);
    EXPECT_EQ(form.name, QStringLiteral("Pole"));
    EXPECT_EQ(form.mode, CoordinateEntryMode::dms);
    EXPECT_EQ(form.latitudeText, QStringLiteral("-90.000000"));
    EXPECT_EQ(form.latDegreesText, QStringLiteral("90"));
    EXPECT_EQ(form.latHemisphere, LatitudeHemisphere::south);
    EXPECT_EQ(form.elevationText, QStringLiteral("-4"));
    form.load(QStringLiteral("Pole"), -90, 0, 2835.0);
    EXPECT_EQ(form.elevationText, QStringLiteral("2835"));
}

TEST(CoordinateForm, validatingInDMSModeConvertsTheDMSFieldsFirst)
{
    CoordinateForm form = fargoInDMS();
    form.latDegreesText = QStringLiteral("46");
    form.latMinutesText = QStringLiteral("52");
    form.latSecondsText = QStringLiteral("19.56");
    // A deliberately wrong decimal text: if validation read it before converting, the latitude
    // would come out as 0 and not 46.8721.
    form.latitudeText = QStringLiteral("0");
    const auto result = form.validated(CoordinateFormNameRule::required, false);
    EXPECT_EQ(form.latitudeText, QStringLiteral("46.872100"));
    EXPECT_EQ(std::get<CoordinateEntry>(result).latitude, 46.8721);

    // Out-of-range DMS fields convert, and then fail the range check.
    form.latDegreesText = QStringLiteral("91");
    EXPECT_EQ(errorOf(form.validated(CoordinateFormNameRule::required, false)), CoordinateFormError::badLatitude);
}

TEST(CoordinateForm, aDMSFieldThatCannotBeReadFailsItsCoordinateInsteadOfSavingTheOldValue)
{
    using Error = CoordinateFormError;
    // The decimal texts hold valid values from before, which must never be saved in their place.
    const struct {
        const char* what;
        QString CoordinateForm::*field;
        const char16_t* text;
        Error error;
    } cases[] = {
        {"latitude seconds", &CoordinateForm::latSecondsText, u"abc", Error::badLatitude},
        {"latitude degrees emptied", &CoordinateForm::latDegreesText, u"", Error::badLatitude},
        {"latitude minutes with a fraction", &CoordinateForm::latMinutesText, u"30.5", Error::badLatitude},
        {"longitude minutes emptied", &CoordinateForm::lonMinutesText, u"", Error::badLongitude},
        {"longitude degrees padded", &CoordinateForm::lonDegreesText, u" 96", Error::badLongitude},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        CoordinateForm form = fargoInDMS();
        // These would pass validation by themselves, so a form that fell back on them would report
        // success for a position the user did not type.
        form.latitudeText = QStringLiteral("45.0");
        form.longitudeText = QStringLiteral("-90.0");
        form.*item.field = QString::fromUtf16(item.text);
        EXPECT_EQ(errorOf(form.validated(CoordinateFormNameRule::required, false)), item.error);
    }

    // The name is still checked first, and decimal mode reads only the decimal texts.
    CoordinateForm unnamed = fargoInDMS();
    unnamed.name.clear();
    unnamed.lonSecondsText = QStringLiteral("x");
    EXPECT_EQ(errorOf(unnamed.validated(CoordinateFormNameRule::required, false)), Error::missingName);
    // The unreadable seconds are still there, but in decimal mode nobody reads them, and the
    // optional rule accepts the empty name.
    unnamed.mode = CoordinateEntryMode::decimal;
    EXPECT_TRUE(std::holds_alternative<CoordinateEntry>(unnamed.validated(CoordinateFormNameRule::optional, false)));
}

TEST(CoordinateForm, switchingToDMSChangesNothingUnlessBothTextsConvert)
{
    // The first is no number, the next two are not finite, and the last two lie beyond what whole
    // degrees in 64 bits can hold, about 9.22e18.
    const QString unconvertible[] = {QStringLiteral("abc"), QStringLiteral("inf"), QStringLiteral("nan"),
                                     QStringLiteral("1e19"), QStringLiteral("-9.3e18")};
    for (const QString& longitude : unconvertible) {
        CoordinateForm form(QStringLiteral("Fargo"), 46.8721, -96.7898);
        const CoordinateForm before = form;
        // The latitude would convert to 10 degrees on its own. It must stay at 46 all the same, or
        // the DMS fields would mix a new latitude with an old longitude.
        form.latitudeText = QStringLiteral("10");
        form.longitudeText = longitude;
        form.modeChanged(CoordinateEntryMode::decimal, CoordinateEntryMode::dms);
        EXPECT_EQ(form.latDegreesText, before.latDegreesText) << longitude.toStdString();
        EXPECT_EQ(form.lonDegreesText, before.lonDegreesText) << longitude.toStdString();
        EXPECT_EQ(form.lonSecondsText, before.lonSecondsText) << longitude.toStdString();
    }

    // Large but holdable values convert without harm.
    CoordinateForm large;
    // 9.2e18 is just under the 64-bit limit. Conversion does not check that a latitude or
    // longitude is possible; that is left to validation.
    large.latitudeText = QStringLiteral("9.2e18");
    large.longitudeText = QStringLiteral("-1e15");
    large.applyDecimalToDMS();
    EXPECT_EQ(large.lonDegreesText, QStringLiteral("1000000000000000"));
    EXPECT_EQ(large.lonHemisphere, LongitudeHemisphere::west);
}

TEST(CoordinateForm, switchingBackConvertsEachAxisOnItsOwn)
{
    CoordinateForm form = fargoInDMS();
    // The latitude fields are readable and take their sign from the hemisphere, giving -46.872100.
    // The "x" stops only the longitude, whose decimal text keeps its earlier value. Going to DMS
    // is all or nothing, unlike this direction.
    form.latHemisphere = LatitudeHemisphere::south;
    form.lonDegreesText = QStringLiteral("x");
    form.modeChanged(CoordinateEntryMode::dms, CoordinateEntryMode::decimal);
    EXPECT_EQ(form.latitudeText, QStringLiteral("-46.872100"));
    EXPECT_EQ(form.longitudeText, QStringLiteral("-96.789800"));

    const CoordinateForm before = form;
    // Equal old and new modes mean there is nothing to convert.
    form.modeChanged(CoordinateEntryMode::dms, CoordinateEntryMode::dms);
    EXPECT_EQ(form, before);
}

TEST(CoordinateForm, aSearchTextSuggestsItsFirstPieceAsName)
{
    // Empty pieces are skipped, so ",, Bern," gives "Bern". If the first piece that is not empty
    // holds only blanks, the whole text comes back unchanged: the last row does not move on to
    // "Oslo".
    const struct {
        const char16_t* text;
        const char16_t* name;
    } cases[] = {
        {u"Paris, Île-de-France, France", u"Paris"},
        {u"  Fargo  ", u"Fargo"},
        {u",, Bern,", u"Bern"},
        {u", , ,", u", , ,"},
        {u"", u""},
        {u"\u00A0,Oslo", u"\u00A0,Oslo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoordinateForm::nameFromSearch(QString::fromUtf16(c.text)), QString::fromUtf16(c.name))
            << QString::fromUtf16(c.text).toStdString();
}
