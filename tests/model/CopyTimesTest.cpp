// The "Copy Times" report as the clock model builds it: the shown place, the corrected times,
// the sidereal label and the clock-check word.
#include "ClockModelHarness.h"
#include "coordinates/CoordinateFormatting.h"
#include "locations/SavedLocationStore.h"
#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

namespace {

// 2024-05-31 02:15:03 UTC, which is 21:15:03 CDT in Minneapolis.
constexpr double instant = 1717121703.0;
// The zone is passed to copyTimes explicitly, so the expected local times don't depend on the
// machine. In May it is five hours behind UTC, which puts the local date one day earlier.
const QTimeZone chicago(QByteArrayLiteral("America/Chicago"));

// Holds one saved place and the harness. The model returned by showHome() belongs to the harness,
// so it is valid only within the test.
class CopyTimes : public ::testing::Test {
protected:
    ClockModelHarness harness;
    SavedLocation home = SavedLocation::create(QStringLiteral("Home"), 44.9778, -93.265);

    // The place and the clock are set before start(), because the model loads and ticks while
    // starting. A test that needs the time check off must write that preference before calling
    // this.
    ClockViewModel& showHome()
    {
        SavedLocationStore(harness.preferences).save({home});
        harness.clock = instant;
        ClockViewModel& model = harness.start();
        model.useRecent(home.id);
        return model;
    }
    QString placeLine() const
    {
        // Uses the application's own formatters, so the tests check how the line is put together
        // and not how a coordinate is written. The numbers must stay equal to those of home.
        return QStringLiteral("Home (") + CoordinateFormatting::formatLatitude(44.9778) + QStringLiteral(", ")
            + CoordinateFormatting::formatLongitude(-93.265) + QLatin1Char(')');
    }
};

TEST_F(CopyTimes, reportHasSevenLinesWithoutATrailingLineFeed)
{
    ClockViewModel& model = showHome();
    // An offset of 0.01 s is small enough to count as verified. Without an answer the last line
    // would say "checking".
    harness.answerChecks(0.01);

    const auto report = model.copyTimes(instant, chicago);
    ASSERT_TRUE(report.has_value());
    // The Julian date follows from the instant: 1717121703 / 86400 is 19874.09378 days, and adding
    // 2440587.5 gives 2460461.59378.
    const QStringList expected{
        QStringLiteral("Velmora"),
        placeLine(),
        QStringLiteral("Local time: 2024-05-30 21:15:03 CDT"),
        QStringLiteral("Mean local sidereal time: 12:38:18"),
        QStringLiteral("UTC: 2024-05-31 02:15:03"),
        QStringLiteral("Julian date: 2460461.59378"),
        QStringLiteral("Clock: verified"),
    };
    EXPECT_EQ(report->toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_FALSE(report->endsWith(QLatin1Char('\n')));
}

TEST_F(CopyTimes, correctedCheckShiftsTheReportedTimes)
{
    ClockViewModel& model = showHome();
    // The caller passes the uncorrected instant and copyTimes adds the offset: 02:15:03 plus 2.5 s
    // is 02:15:05.5. The fraction is cut, so the report says 05 and not 06.
    harness.answerChecks(2.5);
    const QStringList lines = model.copyTimes(instant, chicago)->split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(2), QStringLiteral("Local time: 2024-05-30 21:15:05 CDT"));
    EXPECT_EQ(lines.at(4), QStringLiteral("UTC: 2024-05-31 02:15:05"));
    EXPECT_EQ(lines.at(6), QStringLiteral("Clock: corrected"));
}

TEST_F(CopyTimes, apparentTimeChangesTheSecondReportLine)
{
    ClockViewModel& model = showHome();
    // Set after the model has started and with no tick in between, so the report must take the
    // current setting when it is built.
    harness.preferences.setBoolean(QStringLiteral("useApparentSiderealTime"), true);
    const QStringList lines = model.copyTimes(instant, chicago)->split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Apparent local sidereal time: "))) << lines.at(3).toStdString();
    // No check has been answered in this test, so the state is still the first one.
    EXPECT_EQ(lines.at(6), QStringLiteral("Clock: checking"));
}

TEST_F(CopyTimes, zoneWithoutAbbreviationHasNoSuffix)
{
    harness.preferences.setBoolean(QStringLiteral("checkTimeServer"), false);
    ClockViewModel& model = showHome();
    // A custom zone with a fixed offset of -18000 s and an empty abbreviation. The local time is
    // still 21:15:03, but the line must end there, without a trailing space.
    const QTimeZone unnamed(QByteArrayLiteral("Test/Unnamed"), -5 * 3600, QStringLiteral("Unnamed"), QString());
    const QStringList lines = model.copyTimes(instant, unnamed)->split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(2), QStringLiteral("Local time: 2024-05-30 21:15:03"));
    EXPECT_EQ(lines.at(6), QStringLiteral("Clock: not checked"));
}

TEST_F(CopyTimes, unknownZoneReportsUtcInsteadOfNothing)
{
    harness.preferences.setBoolean(QStringLiteral("checkTimeServer"), false);
    ClockViewModel& model = showHome();
    const QTimeZone unknown(QByteArrayLiteral("Nowhere/Atlantis")); // what TZ=Nowhere/Atlantis gives
    // Guards the premise: if the system did know this id, the fallback below would not be tested.
    ASSERT_FALSE(unknown.isValid());
    const QStringList lines = model.copyTimes(instant, unknown)->split(QLatin1Char('\n'));
    // The fallback gives the UTC time with its suffix, so nobody can take it for local time.
    EXPECT_EQ(lines.at(2), QStringLiteral("Local time: 2024-05-31 02:15:03 UTC"));
}

TEST_F(CopyTimes, labelsAndWordsComeFromTheCatalogue)
{
    harness.preferences.setBoolean(QStringLiteral("checkTimeServer"), false);
    ClockViewModel& model = showHome();
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    // The translator goes in after the model was built, so the labels must be looked up on each
    // call. Everything translated is collected before it is removed again, because it applies to
    // the whole process and would change the texts in later tests.
    QCoreApplication::installTranslator(&spanish);
    const QStringList lines = model.copyTimes(instant, chicago)->split(QLatin1Char('\n'));
    const QString unnamed = ClockViewModel::currentLocationName();
    // The readout and the report call sidereal time by one name.
    const QString readout = SiderealTimeKinds::readoutLabel(SiderealTimeKind::mean);
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_EQ(lines.at(2), QStringLiteral("Hora local: 2024-05-30 21:15:03 CDT")); // digits stay C-locale
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Hora sideral local media: ")));
    // The readout may capitalise several words while the report capitalises only the first.
    // Lowering the whole label and putting its first letter back makes the two comparable.
    EXPECT_TRUE(lines.at(3).startsWith(readout.toLower().replace(0, 1, readout.left(1)) + QLatin1Char(':')))
        << readout.toStdString();
    EXPECT_EQ(lines.at(6), QStringLiteral("Reloj: sin comprobar"));
    EXPECT_EQ(unnamed, QStringLiteral("Ubicación actual"));
}

TEST_F(CopyTimes, nothingToReportWithoutAShownPlace)
{
    // No recent is saved and no position has arrived, so there is no place to report on.
    ClockViewModel& model = harness.start();
    EXPECT_EQ(model.shownPlace(), std::nullopt);
    EXPECT_EQ(model.copyTimes(instant, chicago), std::nullopt);

    const QGeoCoordinate fargo(46.8772, -96.7898);
    harness.location->deliver(fargo);
    // The position is usable before its name is known. Until the lookup answers, a generic name
    // stands in, and then "Fargo" replaces it.
    EXPECT_EQ(model.shownPlace(), (ShownPlace{QStringLiteral("Device Location"), fargo.latitude(), fargo.longitude()}));
    harness.answerLookup(QStringLiteral("Fargo"));
    ASSERT_TRUE(model.copyTimes(instant, chicago).has_value());
    EXPECT_TRUE(model.copyTimes(instant, chicago)->startsWith(QStringLiteral("Velmora\nFargo (")));

    model.showRecent(QUuid::createUuid()); // a source naming no recent
    // A random id matches no saved recent. The report must be empty then, and not fall back to the
    // place shown before.
    EXPECT_EQ(model.copyTimes(instant, chicago), std::nullopt);
}

} // namespace
