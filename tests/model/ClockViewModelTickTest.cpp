// The clock model's tick: what it publishes for an instant, the clock-check correction, the
// sidereal kind setting, and when it ticks by itself.
#include "ClockModelHarness.h"
#include "QuietSystemEvents.h"
#include "TestSupport.h"
#include "locations/SavedLocationStore.h"
#include "readouts/ClockDigits.h"
#include "sidereal/SiderealMath.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString apparentKey = QStringLiteral("useApparentSiderealTime");
const QString checkKey = QStringLiteral("checkTimeServer");

// A recent shown from the start, at Greenwich so the sidereal readout is the Greenwich one.
SavedLocation showDefaultRecent(Preferences& preferences, double longitude = 0)
{
    // The id made here ties the pieces together: the store saves the place under it, the
    // preference below names it, and the returned copy lets a test compare the model's list and
    // source with it.
    const SavedLocation greenwich = SavedLocation::create(QStringLiteral("Greenwich"), 51.4779, longitude);
    SavedLocationStore(preferences).save({greenwich});
    // The stored choice is JSON that names the recent by its id in capitals and without braces, so
    // the saved list and this key must hold the same id. Both have to be written before the
    // harness starts the model, which reads them while it loads.
    preferences.setData(QStringLiteral("defaultLocation"),
                        QStringLiteral("{\"recent\":{\"_0\":\"%1\"}}")
                            .arg(greenwich.id.toString(QUuid::WithoutBraces).toUpper())
                            .toUtf8());
    return greenwich;
}

// Gathers the shown texts, dates and zone name so that one comparison covers them all. The
// defaulted operator compares member by member, so a field added here is compared too, but it must
// also be filled in shown(), in the order declared.
struct Shown {
    QString julianDate, lst, local, utc;
    std::optional<DateStamp> localDate, utcDate;
    QString zone;
    bool operator==(const Shown&) const = default;
};

Shown shown(const ClockViewModel& model)
{
    const ClockReadouts& r = *model.readouts();
    return {r.julianDate(), r.lstString(), r.localTimeString(),  r.greenwichTimeString(),
            r.localDate(),  r.utcDate(),   model.localZoneName()};
}

// What an uncorrected clock shows at `instant` for the same place.
Shown reference(double instant)
{
    // Uses a harness of its own, so the preferences and clock of the calling test stay untouched.
    // With the time check off and no services started, the single tick below is the only source of
    // the texts returned.
    ClockModelHarness harness;
    showDefaultRecent(harness.preferences);
    harness.preferences.setBoolean(checkKey, false);
    ClockViewModel& model = harness.start({.startServices = false});
    model.tick(instant);
    return shown(model);
}

TEST(ClockTick, modelWithoutServicesOnlyLoadsAndNeverTicksByItself)
{
    ClockModelHarness harness;
    const SavedLocation greenwich = showDefaultRecent(harness.preferences);
    ClockViewModel& model = harness.start({.startServices = false});

    EXPECT_EQ(model.savedLocations(), QList<SavedLocation>{greenwich});
    EXPECT_EQ(model.locationSource(), LocationSource::saved(greenwich.id));
    // Without services nothing outside the model may be set going: no timer, no location updates,
    // no delegate on the location manager. The 120 ms of event loop that follow give a stray timer
    // or queued check the chance to show itself.
    EXPECT_EQ(harness.timersStarted(), 0);
    EXPECT_EQ(harness.location->calls().startUpdating, 0);
    EXPECT_EQ(harness.location->delegate(), nullptr);
    TestSupport::spinEventLoop(120);
    EXPECT_TRUE(harness.timeSource->asked().isEmpty());
    EXPECT_EQ(harness.waits.requestedDelays(), QList<double>{});

    const QString dash = ClockDigits::placeholder();
    // Loading the saved place does not fill in any readout. Until the first tick the four texts
    // are the placeholder, the dates are empty, and the title is still the application's name
    // although a location is already chosen.
    EXPECT_EQ(shown(model), (Shown{dash, dash, dash, dash, std::nullopt, std::nullopt, QString()}));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Velmora"));

    // One tick by hand fills everything. The instant is 22:13:20 UTC on 14 November 2023; 80000 s
    // into the day is 0.92593 of a day, and as Julian days begin at noon the date text ends in
    // .42593.
    model.tick(harness.clock);
    EXPECT_EQ(model.readouts()->julianDate(), QStringLiteral("2460263.42593"));
    EXPECT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:20"));
    EXPECT_EQ(model.readouts()->lstString(), QStringLiteral("01:48:21"));
    EXPECT_EQ(model.readouts()->utcDate(), DateStamp::fromDate(2023, 11, 14));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Greenwich"));
}

TEST(ClockTick, startingServicesTicksAtOnceAndOnEveryTimerFiring)
{
    ClockModelHarness harness;
    showDefaultRecent(harness.preferences);
    ClockViewModel& model = harness.start();
    EXPECT_EQ(harness.timersStarted(), 1);
    // Read straight after start(), with no time advanced, so the first tick must have happened
    // during the start and not on the first firing of the timer.
    EXPECT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:20"));

    harness.advanceAndTick(1.0);
    EXPECT_EQ(model.readouts()->greenwichTimeString(), QStringLiteral("22:13:21"));

    // The reference `model` dangles from here on, so only the harness may be asked afterwards.
    harness.destroyModel();
    EXPECT_FALSE(harness.timerRunning()); // a released model stops ticking
}

TEST(ClockTick, defaultTimerTicksOnTheRealClock)
{
    Preferences preferences;
    preferences.setBoolean(checkKey, false);
    SystemEvents events(quietSystemEvents());
    ManualWaitScheduler waits;
    // Neither a clock nor a timer is supplied, so the model falls back on its own. The
    // preferences, events and waits are passed as plain pointers and declared before the model,
    // which therefore is destroyed first.
    ClockViewModel::Dependencies dependencies;
    dependencies.preferences = &preferences;
    dependencies.locationManager = std::make_unique<ScriptedLocationManager>();
    dependencies.placeNamer = [](const QGeoCoordinate&) { return QtFuture::makeReadyFuture(std::optional<QString>()); };
    dependencies.systemEvents = &events;
    dependencies.waits = &waits;
    ClockViewModel model(std::move(dependencies));
    const QString first = model.readouts()->greenwichTimeString();
    EXPECT_NE(first, ClockDigits::placeholder());
    // The text changes once a second, so 3 s leave room for a slow machine. The time check is
    // switched off above because a correction arriving meanwhile could change the text without any
    // timer tick.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return model.readouts()->greenwichTimeString() != first; }, 3000));
}

TEST(ClockTick, publishesOnlyWhatChanged)
{
    ClockModelHarness harness;
    showDefaultRecent(harness.preferences);
    ClockViewModel& model = harness.start({.startServices = false});
    model.tick(harness.clock);

    // The spies are attached after a first tick, so the change from placeholders to real texts is
    // not counted.
    QSignalSpy local(model.readouts(), &ClockReadouts::localTimeStringChanged);
    QSignalSpy julian(model.readouts(), &ClockReadouts::julianDateChanged);
    QSignalSpy stamps(model.readouts(), &ClockReadouts::utcDateChanged);
    QSignalSpy title(&model, &ClockViewModel::windowTitleChanged);
    QSignalSpy zone(&model, &ClockViewModel::localZoneNameChanged);
    QSignalSpy kind(&model, &ClockViewModel::siderealKindChanged);

    model.tick(harness.clock); // the same instant again: nothing to tell
    EXPECT_EQ(local.count() + julian.count() + stamps.count() + title.count() + zone.count() + kind.count(), 0);

    // Twenty ticks across one second boundary: one new clock text, one or two Julian date texts.
    for (int i = 1; i <= 20; ++i)
        model.tick(harness.clock + 0.05 * i);
    // The start is a whole second and the twentieth tick lands exactly 1.0 s later, so the clock
    // text changes on the last tick alone.
    EXPECT_EQ(local.count(), 1);
    // The fifth decimal of a day is 0.864 s, so one second crosses one or two rounding edges,
    // depending on where it begins. Here .425926 rounds to .42593 until .425935 is passed about
    // 0.78 s later.
    EXPECT_GE(julian.count(), 1);
    EXPECT_LE(julian.count(), 2);
    EXPECT_EQ(stamps.count() + title.count() + zone.count() + kind.count(), 0);
}

TEST(ClockTick, correctedCheckShiftsEveryReadoutUntilVerified)
{
    // 23:59:58.2 UTC: 2.5 s later every text, the UTC date included, reads differently.
    const double instant = 1700006398.2;
    ClockModelHarness harness;
    harness.clock = instant;
    showDefaultRecent(harness.preferences);
    ClockViewModel& model = harness.start();
    // The check is already under way but unanswered, so the readouts must still equal those of an
    // uncorrected clock.
    ASSERT_EQ(shown(model), reference(instant));

    harness.answerChecks(2.5);
    ASSERT_TRUE(model.timeCheck().is<TimeCheckState::Corrected>());
    // No timer is fired between the answer and this line, so the result itself must refresh the
    // readouts. 23:59:58.2 plus 2.5 s is 00:00:00.7 on the next day, which is why the UTC date has
    // to differ as well.
    EXPECT_EQ(shown(model), reference(instant + 2.5));
    EXPECT_NE(model.readouts()->utcDate(), reference(instant).utcDate);

    // Passing the check interval makes the next check due. Its offset of 0.01 s is inside the 50
    // ms limit, so the state becomes verified and the earlier 2.5 s must be dropped, not kept or
    // added to.
    harness.waits.advance(ClockCheckPolicy::checkInterval);
    harness.answerChecks(0.01);
    ASSERT_TRUE(model.timeCheck().is<TimeCheckState::Verified>());
    EXPECT_EQ(shown(model), reference(instant));
}

TEST(ClockTick, apparentSettingTakesEffectOnTheNextTick)
{
    // J2000.0 at Greenwich: mean 18:41:50, apparent 18:41:49.
    ClockModelHarness harness;
    showDefaultRecent(harness.preferences);
    ClockViewModel& model = harness.start({.startServices = false});
    // 2000-01-01 12:00:00 UTC. Mean and apparent sidereal time differ by little more than a second
    // at most, so the test needs an instant where that small gap changes the whole second shown.
    const double j2000 = 946728000.0;
    model.tick(j2000);
    // The key has not been written yet, so this is the default kind.
    EXPECT_EQ(model.siderealKind(), SiderealTimeKind::mean);
    EXPECT_EQ(model.readouts()->lstString(), QStringLiteral("18:41:50"));

    harness.preferences.setBoolean(apparentKey, true);
    // The instant is the same as before, so only the changed setting can account for the new kind
    // and text.
    model.tick(j2000);
    EXPECT_EQ(model.siderealKind(), SiderealTimeKind::apparent);
    EXPECT_EQ(model.readouts()->lstString(), QStringLiteral("18:41:49"));

    harness.preferences.setString(apparentKey, QStringLiteral("yes")); // not a Boolean: the default
    model.tick(j2000);
    EXPECT_EQ(model.siderealKind(), SiderealTimeKind::mean);
}

} // namespace
