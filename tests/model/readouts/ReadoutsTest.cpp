/*
 * Checks the path from an instant to the texts on the clock face. DateStamp and ReadoutFormatter
 * turn seconds since 1970 into dates, times of day and Julian date texts, and ClockReadouts holds
 * the results and signals when one of them changes. The formatter can reuse earlier work, so
 * several tests keep one formatter through changes of zone or long runs of ticks and compare it
 * with a fresh calculation. The time zone, default locale and translators are process-wide, and
 * each test that changes them restores them.
 */
#include "readouts/ClockReadouts.h"
#include "readouts/DateStamp.h"
#include "readouts/ReadoutFormatter.h"
#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

// An em dash. It is spelled out here instead of taken from the application's code, so a change of
// the placeholder there makes these tests fail.
const QString placeholder = QStringLiteral("\u2014");

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The value is copied into a string at once, because the setenv() that follows may
        // invalidate the pointer getenv() returned.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        set(zone);
    }
    // If TZ was not set before, it is removed again. Setting it to an empty text would not be the
    // same, since an unset TZ means the system's own zone.
    ~ScopedTimeZone() { m_old ? set(m_old->c_str()) : (unsetenv("TZ"), tzset()); }
    // Static, so a test can switch zones halfway while its ScopedTimeZone object still restores
    // the value from before the test. tzset() makes the C library take up the new TZ.
    static void set(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

// The arguments follow the order of DateStamp's fields: short month, day, year, full month name.
DateStamp stamp(const char* month, const char* day, const char* year, const char* name)
{
    return {QString::fromLatin1(month), QString::fromLatin1(day), QString::fromLatin1(year), QString::fromLatin1(name)};
}

constexpr double may30th2024Noon = 1717070400; // 2024-05-30 12:00:00 UTC

} // namespace

TEST(SiderealTimeKind, labelsAreTheEnglishTextsAndTheApparentOneIsTheLongest)
{
    EXPECT_EQ(SiderealTimeKinds::readoutLabel(SiderealTimeKind::mean), QStringLiteral("MEAN LOCAL SIDEREAL TIME"));
    EXPECT_EQ(SiderealTimeKinds::readoutLabel(SiderealTimeKind::apparent),
              QStringLiteral("APPARENT LOCAL SIDEREAL TIME"));
    // The longest label is the apparent one, 28 characters against 24 for the mean one.
    EXPECT_EQ(SiderealTimeKinds::longestReadoutLabel(), QStringLiteral("APPARENT LOCAL SIDEREAL TIME"));
}

TEST(SiderealTimeKind, labelsComeFromTheShippedCatalogue)
{
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&spanish);
    EXPECT_EQ(SiderealTimeKinds::readoutLabel(SiderealTimeKind::mean), QStringLiteral("HORA SIDERAL LOCAL MEDIA"));
    // The longest label must be found among the translated texts, not the English ones.
    EXPECT_EQ(SiderealTimeKinds::longestReadoutLabel(), QStringLiteral("HORA SIDERAL LOCAL APARENTE"));
    QCoreApplication::removeTranslator(&spanish);
}

TEST(DateStamp, fieldsUseFixedEnglishMonthsAndNoLeadingZero)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // must not leak into the stamp
    EXPECT_EQ(DateStamp::make(may30th2024Noon, QTimeZone::utc()), stamp("MAY", "30", "2024", "May"));
    EXPECT_EQ(DateStamp::make(1704369600, QTimeZone::utc()), stamp("JAN", "4", "2024", "January")); // 2024-01-04 12:00
    // Kiritimati is 14 hours ahead of UTC, so noon on the 30th is already 02:00 on the 31st there.
    EXPECT_EQ(DateStamp::make(may30th2024Noon, QTimeZone(QByteArrayLiteral("Pacific/Kiritimati"))),
              stamp("MAY", "31", "2024", "May"));
    EXPECT_EQ(DateStamp::fromDate(1999, 12, 31), stamp("DEC", "31", "1999", "December"));
    QLocale::setDefault(QLocale::c());
}

TEST(DateStamp, nearMidnightEachZoneHasItsOwnDateAcrossTheYearBoundary)
{
    const double newYearUtc = 1704067200; // 2024-01-01 00:00:00 UTC
    EXPECT_EQ(DateStamp::make(newYearUtc - 1, QTimeZone::utc()), stamp("DEC", "31", "2023", "December"));
    // A quarter of a second before midnight still belongs to the old day; rounding to the nearest
    // second would move it into 2024.
    EXPECT_EQ(DateStamp::make(newYearUtc - 0.25, QTimeZone::utc()), stamp("DEC", "31", "2023", "December"));
    EXPECT_EQ(DateStamp::make(newYearUtc, QTimeZone::utc()), stamp("JAN", "1", "2024", "January"));
    // 01:00 UTC on 1 January is 20:00 on 31 December in New York, so day, month and year all
    // differ from UTC.
    EXPECT_EQ(DateStamp::make(newYearUtc + 3600, QTimeZone(QByteArrayLiteral("America/New_York"))),
              stamp("DEC", "31", "2023", "December"));
}

TEST(DateStamp, anInstantWithoutADateHasNoStamp)
{
    // NaN and infinity are not instants, and -1e300 is finite but far outside what a date can
    // hold. All three must give an empty result instead of some arbitrary date.
    for (const double instant :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300})
        EXPECT_EQ(DateStamp::make(instant, QTimeZone::utc()), std::nullopt);
    EXPECT_EQ(DateStamp::make(0, QTimeZone()), std::nullopt); // an invalid zone
}

TEST(ReadoutFormatter, utcReadingDropsTheFractionAndHasNoAbbreviation)
{
    ReadoutFormatter formatter;
    const auto reading = formatter.utc(1717121703.999); // 2024-05-31T02:15:03.999Z
    EXPECT_EQ(reading.time, QStringLiteral("02:15:03"));
    EXPECT_EQ(reading.date, stamp("MAY", "31", "2024", "May"));
    EXPECT_EQ(reading.zoneAbbreviation, QString());
    // Cutting -0.5 toward zero would give 00:00:00 on 1 January 1970. Rounding down gives second
    // -1, the last second of 1969.
    EXPECT_EQ(formatter.utc(-0.5).time, QStringLiteral("23:59:59")); // before 1970 rounds down too
    EXPECT_EQ(formatter.utc(-0.5).date, stamp("DEC", "31", "1969", "December"));
}

TEST(ReadoutFormatter, localReadingAgreesWithQtsZoneRules)
{
    ReadoutFormatter formatter;
    for (const char* zone : {"Europe/Madrid", "America/St_Johns", "Asia/Kathmandu", "Australia/Lord_Howe", "UTC"}) {
        // Sets the process's zone for this pass and restores it at the end of the pass. The
        // formatter is kept from zone to zone, so anything it remembers from the previous one
        // would show as a mismatch.
        ScopedTimeZone scoped(zone);
        const QTimeZone qtZone{QByteArray(zone)};
        // A step of 0.7 days and 13 s visits every hour, both sides of daylight saving changes.
        for (double instant = 1672531200; instant < 1735689600; instant += 86400 * 0.7 + 13) {
            // The expected values come from Qt's rules for the named zone, which do not depend on
            // TZ. The loop covers 2023 and 2024 in about a thousand instants for each zone, and
            // ASSERT stops at the first mismatch instead of reporting them all.
            const QDateTime expected = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(instant), qtZone);
            const auto reading = formatter.local(instant);
            ASSERT_EQ(reading.time, expected.toString(QStringLiteral("HH:mm:ss"))) << zone << " " << instant;
            ASSERT_EQ(reading.date, DateStamp::make(instant, qtZone)) << zone << " " << instant;
            ASSERT_EQ(reading.zoneAbbreviation, qtZone.abbreviation(expected)) << zone << " " << instant;
        }
    }
}

TEST(ReadoutFormatter, localReadingFollowsAChangeOfTheSystemZoneOnTheNextCall)
{
    ReadoutFormatter formatter;
    ScopedTimeZone scoped("Europe/Berlin");
    // Noon UTC is 14:00 in Berlin during summer time. The whole reading is kept, to be compared
    // again after the zone has changed and come back.
    const auto summer = formatter.local(may30th2024Noon);
    EXPECT_EQ(summer.time, QStringLiteral("14:00:00"));
    EXPECT_EQ(summer.zoneAbbreviation, QStringLiteral("CEST"));
    EXPECT_EQ(formatter.local(may30th2024Noon), summer); // the same second again

    ScopedTimeZone::set("Pacific/Kiritimati"); // UTC+14: already the next day
    const auto kiritimati = formatter.local(may30th2024Noon);
    EXPECT_EQ(kiritimati.time, QStringLiteral("02:00:00"));
    EXPECT_EQ(kiritimati.date, stamp("MAY", "31", "2024", "May"));
    EXPECT_EQ(kiritimati.zoneAbbreviation, QStringLiteral("+14")); // the zone's own name for itself

    ScopedTimeZone::set("Europe/Berlin"); // and back: nothing stale is kept
    EXPECT_EQ(formatter.local(may30th2024Noon), summer);
}

TEST(ReadoutFormatter, instantsWithoutAReadingShowThePlaceholder)
{
    ReadoutFormatter formatter;
    // The fields are time, date and zone abbreviation: only the time gets a placeholder, while the
    // date is empty and the abbreviation blank.
    const ReadoutFormatter::Reading unknown{placeholder, std::nullopt, QString()};
    for (const double instant :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_EQ(formatter.local(instant), unknown);
        EXPECT_EQ(formatter.utc(instant), unknown);
    }
}

TEST(ReadoutFormatter, julianDateTextHasFiveDecimals)
{
    EXPECT_EQ(ReadoutFormatter::julianDateText(2460263.425925926), QStringLiteral("2460263.42593"));
    // Trailing zeros are kept, so the text does not change its width from tick to tick.
    EXPECT_EQ(ReadoutFormatter::julianDateText(2440587.5), QStringLiteral("2440587.50000"));
    // .515625 is 33/64 and so exact in binary. The tie goes to the even digit, giving .51562 and
    // not .51563.
    EXPECT_EQ(ReadoutFormatter::julianDateText(2460310.515625), QStringLiteral("2460310.51562"))
        << "an exact tie, as printf";
}

TEST(ReadoutFormatter, reusedJulianDateTextIsAlwaysTheFormattedOne)
{
    ReadoutFormatter formatter;
    // ASSERT inside a lambda leaves only the lambda, so the loops below go on to the next value
    // after a failure.
    const auto expectSame = [&formatter](double julianDate) {
        ASSERT_EQ(formatter.julianDate(julianDate), ReadoutFormatter::julianDateText(julianDate)) << julianDate;
    };
    // Ticks of 50 ms for two hours, forwards and back.
    const double tick = 0.05 / 86400;
    // 144000 ticks of 50 ms make two hours. The text changes every 0.864 s, about 17 ticks, so
    // most calls could hand back the previous text; this proves that it is replaced at the right
    // tick.
    for (int i = 0; i < 144000; ++i)
        expectSame(2460263.4 + i * tick);
    for (int i = 144000; i >= 0; --i)
        expectSame(2460263.4 + i * tick);
    // Every last place around rounding edges, a tie (x + 1/64 is exact) among them.
    for (const double edge : {2460263.425935, 2460263.42594 - 0.5e-5, 2460263.015625, 2440587.500005, 1.000005}) {
        // Starts 64 representable values below the edge and climbs through 128, so both sides of
        // it are visited. Near 2460263 neighbouring doubles lie about 4.7e-10 days apart, some 40
        // microseconds.
        double julianDate = edge;
        for (int i = 0; i < 64; ++i)
            julianDate = std::nextafter(julianDate, 0.0);
        for (int i = 0; i < 128; ++i, julianDate = std::nextafter(julianDate, 1e9)) {
            expectSame(julianDate);
            expectSame(edge); // a jump away and back
        }
    }
    // Outside the reused range, and values with no number to print.
    for (const double odd : {-0.000001, 0.000001, -2460263.425935, 1e12, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 2460263.4})
        expectSame(odd);
}

TEST(ClockReadouts, startsWithPlaceholdersAndNoDateStamps)
{
    const ClockReadouts readouts;
    // Read before any setter is called, so these are the values a view shows until the first tick.
    EXPECT_EQ(readouts.julianDate(), placeholder);
    EXPECT_EQ(readouts.lstString(), placeholder);
    EXPECT_EQ(readouts.localTimeString(), placeholder);
    EXPECT_EQ(readouts.greenwichTimeString(), placeholder);
    EXPECT_EQ(readouts.localDate(), std::nullopt);
    EXPECT_EQ(readouts.utcDate(), std::nullopt);
}

TEST(ClockReadouts, notifiesOnlyWhenAValueChanges)
{
    ClockReadouts readouts;
    QSignalSpy julian(&readouts, &ClockReadouts::julianDateChanged);
    QSignalSpy lst(&readouts, &ClockReadouts::lstStringChanged);
    QSignalSpy local(&readouts, &ClockReadouts::localTimeStringChanged);
    QSignalSpy greenwich(&readouts, &ClockReadouts::greenwichTimeStringChanged);
    QSignalSpy localDate(&readouts, &ClockReadouts::localDateChanged);
    QSignalSpy utcDate(&readouts, &ClockReadouts::utcDateChanged);

    readouts.setJulianDate(QStringLiteral("2460263.42593"));
    readouts.setJulianDate(QStringLiteral("2460263.42593"));
    readouts.setJulianDate(QStringLiteral("2460263.42594")); // the fifth decimal alone
    // Three calls but two signals: the repeated text is silent, while a change in the last digit
    // alone counts.
    EXPECT_EQ(julian.count(), 2);
    EXPECT_EQ(readouts.julianDate(), QStringLiteral("2460263.42594"));

    readouts.setLstString(placeholder); // already the placeholder
    readouts.setLocalTimeString(QStringLiteral("12:00:00"));
    readouts.setGreenwichTimeString(QStringLiteral("10:00:00"));
    readouts.setGreenwichTimeString(QStringLiteral("10:00:00"));
    EXPECT_EQ(lst.count(), 0);
    EXPECT_EQ(local.count(), 1);
    EXPECT_EQ(greenwich.count(), 1);

    const DateStamp may30 = stamp("MAY", "30", "2024", "May");
    readouts.setLocalDate(may30);
    readouts.setLocalDate(may30);
    // Only the full month name is different, so all fields of the stamp must take part in the
    // comparison.
    readouts.setLocalDate(stamp("MAY", "30", "2024", "Mai")); // one field differs
    readouts.setUtcDate(std::nullopt);
    readouts.setUtcDate(may30);
    readouts.setUtcDate(std::nullopt);
    EXPECT_EQ(localDate.count(), 2);
    // The first call sets the empty value that is already there and stays silent. Filling the date
    // and emptying it again each count as a change.
    EXPECT_EQ(utcDate.count(), 2);
    EXPECT_EQ(readouts.utcDate(), std::nullopt);
}
