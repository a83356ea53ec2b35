// The location half of the clock model: what the window shows while it waits for the device
// position, naming that position, the recents operations and the default location.
#include "ClockModelHarness.h"
#include "coordinates/CoordinateText.h"
#include "location/DeviceLocationStatus.h"
#include "locations/SavedLocationStore.h"
#include "readouts/ClockDigits.h"
#include "recents/DefaultLocationStore.h"

#include <gtest/gtest.h>

namespace {

const QGeoCoordinate fargo(46.8772, -96.7898);

// `metres` due north of `from`.
QGeoCoordinate north(const QGeoCoordinate& from, double metres)
{
    return from.atDistanceAndAzimuth(metres, 0);
}

// The texts of the window taken together, so that one comparison covers them and a stale title,
// notice or sidereal time cannot slip through. The defaulted operator compares member by member.
struct Window {
    QString title, subtitle;
    std::optional<QString> notice;
    QString lst;
    bool operator==(const Window&) const = default;
};

Window window(const ClockViewModel& model)
{
    return {model.windowTitle(), model.windowSubtitle(), model.locationNotice(), model.readouts()->lstString()};
}

// The window expected while there is no position. A status without a subtitle gives an empty
// string here, while a missing notice stays missing.
Window waiting(DeviceLocationStatus status)
{
    return {QStringLiteral("Velmora"), status.subtitle().value_or(QString()), status.notice(),
            ClockDigits::placeholder()};
}

class ClockLocation : public ::testing::Test {
protected:
    ClockModelHarness harness;

    // These helpers use stores of their own on the harness's preferences. Writing before start()
    // stands for what an earlier run left behind; reading afterwards proves that the model stored
    // its change and did not just keep it in memory.
    void storeRecents(const QList<SavedLocation>& list) { SavedLocationStore(harness.preferences).save(list); }
    QList<SavedLocation> storedRecents() { return SavedLocationStore(harness.preferences).load(); }
    DefaultLocationStore<QUuid> defaults() { return {harness.preferences, QStringLiteral("defaultLocation")}; }
};

TEST_F(ClockLocation, firstStartWaitsThenShowsTheDevicePositionAndItsName)
{
    ClockViewModel& model = harness.start();
    EXPECT_EQ(harness.location->calls().requestAuthorization, 1);
    EXPECT_EQ(harness.location->calls().startUpdating, 1);
    EXPECT_EQ(harness.location->desiredAccuracy(), 1000);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::acquiring));

    // The patience is 15 s: at 14.9 s the window still says it is acquiring, and the last 0.1 s
    // tips it over to the notice.
    harness.advanceAndTick(14.9);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::acquiring));
    harness.advanceAndTick(0.1);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::noFixYet));
    EXPECT_TRUE(model.locationNotice().has_value());
    EXPECT_FALSE(model.shownPlace().has_value());

    // The position is shown before its name is known: a generic title with the coordinates below,
    // while the name lookup is still open.
    harness.location->deliver(fargo);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Device Location"));
    EXPECT_EQ(model.windowSubtitle(), CoordinateText::format(fargo.latitude(), fargo.longitude()));
    EXPECT_EQ(model.locationNotice(), std::nullopt);
    EXPECT_NE(model.readouts()->lstString(), ClockDigits::placeholder());
    ASSERT_EQ(harness.lookups.size(), 1u);
    EXPECT_EQ(harness.lookups.front().position, fargo);

    harness.answerLookup(QStringLiteral("Fargo"));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Fargo"));
    EXPECT_EQ(model.deviceName(), QStringLiteral("Fargo"));
    EXPECT_TRUE(model.savedLocations().isEmpty()); // a position that arrives is not remembered
}

TEST_F(ClockLocation, deniedAccessShowsItsTextsAndAGrantRestartsThePatience)
{
    ClockViewModel& model = harness.start();
    // 20 s is past the patience, so the denial has to replace the notice about a missing fix.
    harness.advanceAndTick(20);
    harness.location->changeAuthorization(LocationAuthorizationStatus::denied);
    EXPECT_TRUE(model.locationAuthDenied());
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::denied));

    harness.location->changeAuthorization(LocationAuthorizationStatus::authorizedAlways);
    EXPECT_FALSE(model.locationAuthDenied());
    // The patience counts from the grant, not from the start. 34 s after the start, but 14 s after
    // the grant, the window is still acquiring; one second more brings the notice back.
    harness.advanceAndTick(14);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::acquiring));
    harness.advanceAndTick(1);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::noFixYet));
}

TEST_F(ClockLocation, withoutALocationSourceItSaysSoAtOnceAndStartsNothing)
{
    ClockViewModel& model = harness.start({.hasLocationSource = false});
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::unavailable));
    EXPECT_TRUE(model.locationNotice().has_value());
    EXPECT_EQ(harness.location->calls().startUpdating, 0);
    // Well past the 15 s patience the status must not turn into the one for a missing fix, since
    // no position can be expected at all.
    harness.advanceAndTick(60);
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::unavailable));
}

TEST_F(ClockLocation, patienceRunsOnTheUncorrectedClock)
{
    ClockViewModel& model = harness.start();
    // The correction of 30 s is twice the patience. If the patience were measured on corrected
    // time, this answer alone would jump the window to the missing-fix notice although no time has
    // passed.
    harness.answerChecks(30); // the clock is half a minute slow
    ASSERT_TRUE(model.timeCheck().is<TimeCheckState::Corrected>());
    EXPECT_EQ(window(model), waiting(DeviceLocationStatus::acquiring));
}

TEST_F(ClockLocation, devicePositionIsNamedAgainOnlyAfterMovingAKilometre)
{
    ClockViewModel& model = harness.start();
    harness.location->deliver(fargo);
    harness.answerLookup(QStringLiteral("Fargo"));

    // 600 m from the place that was named is too little for a new lookup, so the name stays.
    harness.location->deliver(north(fargo, 600));
    EXPECT_EQ(harness.lookupsAsked, 1);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Fargo"));

    // This is 1500 m from the named place but just 900 m from the last position delivered. The
    // lookup shows that the distance is taken from the place last asked about, so slow movement in
    // small steps still adds up.
    const QGeoCoordinate farther = north(fargo, 1500);
    harness.location->deliver(farther);
    ASSERT_EQ(harness.lookupsAsked, 2);
    EXPECT_EQ(harness.lookups.front().position, farther);

    // An empty or missing name keeps the old one.
    harness.answerLookup(QString());
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Fargo"));
    // 1500 m beyond the last place asked about, so a lookup starts at once even though the one
    // before gave no name.
    harness.location->deliver(north(fargo, 3000));
    harness.answerLookup(std::nullopt);
    EXPECT_EQ(model.deviceName(), QStringLiteral("Fargo"));
}

TEST_F(ClockLocation, oneLookupAtATimeAndARememberRequestWaitsForIt)
{
    ClockViewModel& model = harness.start();
    harness.location->deliver(fargo);
    harness.location->deliver(north(fargo, 5000)); // arrives during the lookup: not named now
    model.useDeviceLocation();                     // forced, but a lookup is running
    EXPECT_EQ(harness.lookupsAsked, 1);

    // One answer serves both requests: it names the device position and completes the waiting wish
    // to remember it. The saved coordinates are those the name was asked for, not the newer ones
    // 5000 m north, so name and place belong together.
    harness.answerLookup(QStringLiteral("Fargo"));
    ASSERT_EQ(model.savedLocations().size(), 1);
    const SavedLocation remembered = model.savedLocations().front();
    EXPECT_EQ(remembered.name, QStringLiteral("Fargo"));
    EXPECT_DOUBLE_EQ(remembered.latitude, fargo.latitude()); // where the running lookup started
    EXPECT_EQ(storedRecents(), model.savedLocations());
    // Remembering the device's place does not switch the window to the saved copy; it goes on
    // following the device.
    EXPECT_EQ(model.locationSource(), LocationSource::device());
}

TEST_F(ClockLocation, releasedModelDropsALateName)
{
    harness.start();
    harness.location->deliver(fargo);
    ASSERT_EQ(harness.lookups.size(), 1u);
    harness.destroyModel();
    harness.answerLookup(QStringLiteral("Fargo")); // nobody to tell: nothing happens
}

TEST_F(ClockLocation, aPositionWithoutANameIsAskedAboutAgainOnlyAfterADoublingPause)
{
    harness.start();
    harness.location->deliver(fargo);
    ASSERT_EQ(harness.lookupsAsked, 1);
    // The first failure starts the pause at 5 s.
    harness.answerLookup(std::nullopt);
    // The service keeps failing while the position arrives every second, wandering a little.
    for (const double pause : {5, 10, 20, 40, 80, 160, 320, 600, 600}) {
        SCOPED_TRACE(pause);
        const int asked = harness.lookupsAsked;
        // One position a second, stopping a second short of the pause. For a pause of 5 s these
        // are the seconds 1 to 4, at up to 999 * 4 / 5 = 799.2 m. The factor 999 keeps the
        // wandering below the kilometre that would start a lookup by itself.
        for (double waited = 1; waited < pause; ++waited) {
            harness.clock += 1;
            harness.location->deliver(north(fargo, 999 * waited / pause));
        }
        EXPECT_EQ(harness.lookupsAsked, asked);
        harness.clock += 1;
        // Back at the starting point, so the end of the pause alone can be what starts this
        // lookup.
        harness.location->deliver(fargo);
        EXPECT_EQ(harness.lookupsAsked, asked + 1);
        // The lookup has to be answered before the next round, because an open one would block the
        // next.
        harness.answerLookup(QString()); // an empty name is no name either
    }
}

TEST_F(ClockLocation, thePauseAfterAFailedNameLookupEndsOnAMoveTheUsersAskOrASuccess)
{
    ClockViewModel& model = harness.start();
    // A position arriving `seconds` later; the lookups asked so far.
    const auto askedAfter = [this](double seconds, const QGeoCoordinate& position) {
        harness.clock += seconds;
        harness.location->deliver(position);
        return harness.lookupsAsked;
    };
    EXPECT_EQ(askedAfter(0, fargo), 1);
    harness.answerLookup(std::nullopt);

    // Moving 1000 m (and a little) asks at once, and a failure there pauses 5 s again, not 10.
    const QGeoCoordinate moved = north(fargo, 1000.5);
    EXPECT_EQ(askedAfter(0, moved), 2);
    harness.answerLookup(std::nullopt);
    // 4.9 s is still inside the new pause, and 0.1 s more completes the 5 s. Had the pause gone on
    // doubling across the move, this lookup would come after 10 s.
    EXPECT_EQ(askedAfter(4.9, moved), 2);
    EXPECT_EQ(askedAfter(0.1, moved), 3);
    harness.answerLookup(std::nullopt); // now 10 s

    // The user's ask looks up at once and starts the pauses from 5 s.
    model.useDeviceLocation();
    EXPECT_EQ(harness.lookupsAsked, 4);
    harness.answerLookup(std::nullopt);
    EXPECT_EQ(askedAfter(5, moved), 5);

    // A name ends the pauses: the next failure, 1500 m on, waits 5 s.
    harness.answerLookup(QStringLiteral("Fargo North"));
    const QGeoCoordinate further = north(moved, 1500);
    EXPECT_EQ(askedAfter(0, further), 6);
    harness.answerLookup(std::nullopt);
    EXPECT_EQ(askedAfter(5, further), 7);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Fargo North"));

    // A clock set back past the failure ends the pause instead of stretching it.
    harness.answerLookup(std::nullopt);
    EXPECT_EQ(askedAfter(-3600, further), 8);
}

TEST_F(ClockLocation, useDeviceLocationLooksUpAfreshThenRemembers)
{
    ClockViewModel& model = harness.start();
    harness.location->deliver(fargo);
    harness.answerLookup(QStringLiteral("Fargo"));

    model.useDeviceLocation();
    ASSERT_EQ(harness.lookupsAsked, 2); // forced, though the device has not moved
    harness.answerLookup(QString());    // no name this time: saved under the generic one
    // The generic name goes into the saved entry alone. The window keeps the earlier name, because
    // an empty answer does not replace a known one.
    ASSERT_EQ(model.savedLocations().size(), 1);
    EXPECT_EQ(model.savedLocations().front().name, QStringLiteral("Current Location"));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Fargo"));
}

TEST_F(ClockLocation, useDeviceLocationNearARecentAsksToRefineIt)
{
    // 0.0003 degrees of latitude is about 33 m: near enough for a question, too far to count as
    // the same spot.
    const SavedLocation office = SavedLocation::create(QStringLiteral("Office"), 46.8775, -96.7898);
    storeRecents({office});
    ClockViewModel& model = harness.start();
    // This moves the window away from the device and adds a second recent. The later check of the
    // source then proves that useDeviceLocation() switched back, and the size of 2 counts Office
    // and Elsewhere.
    model.useEnteredLocation(QStringLiteral("Elsewhere"), 10, 10);
    harness.location->deliver(fargo); // about 33 m from the office
    harness.answerLookup(QStringLiteral("Fargo"));

    model.useDeviceLocation();
    harness.answerLookup(QStringLiteral("Fargo"));
    // The question comes with the answer to the lookup, since it carries the name found for the
    // place.
    ASSERT_TRUE(model.deviceRefine().has_value());
    EXPECT_EQ(model.deviceRefine()->existing, office);
    EXPECT_EQ(model.deviceRefine()->place, (Place{QStringLiteral("Fargo"), fargo.latitude(), fargo.longitude()}));
    EXPECT_NEAR(model.deviceRefine()->distance, 33.4, 1);
    EXPECT_EQ(model.savedLocations().size(), 2); // nothing saved until the question is answered
    EXPECT_EQ(model.locationSource(), LocationSource::device());

    model.clearDeviceRefine();
    EXPECT_FALSE(model.deviceRefine().has_value());
}

TEST_F(ClockLocation, defaultRecentIsShownAtOnce)
{
    const SavedLocation home = SavedLocation::create(QStringLiteral("Home"), 44.9778, -93.265);
    // Home is second in the list, so it can be shown only because it is the default, not because
    // it comes first.
    storeRecents({SavedLocation::create(QStringLiteral("Cabin"), 47.5, -94.9), home});
    defaults().setRecent(home.id);
    ClockViewModel& model = harness.start();
    EXPECT_EQ(model.locationSource(), LocationSource::saved(home.id));
    EXPECT_EQ(model.defaultChoice(), ClockViewModel::DefaultChoice::recent(home.id));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Home"));
    EXPECT_EQ(model.windowSubtitle(), CoordinateText::format(home.latitude, home.longitude));
    // A saved place needs no device position, so there is nothing to wait for and no notice.
    EXPECT_EQ(model.locationNotice(), std::nullopt);
}

TEST_F(ClockLocation, defaultNamingAVanishedRecentIsDroppedAtStart)
{
    // A new random id, which no recent has, stands for a default whose entry is gone.
    defaults().setRecent(QUuid::createUuid());
    ClockViewModel& model = harness.start();
    EXPECT_EQ(model.defaultChoice(), std::nullopt);
    EXPECT_EQ(model.locationSource(), LocationSource::device());
    // The stored entry is removed too, not just passed over, so later starts do not meet it again.
    EXPECT_FALSE(harness.preferences.data(QStringLiteral("defaultLocation")).has_value());
}

TEST_F(ClockLocation, enteredLocationIsSavedAndShownUnlessARecentIsNear)
{
    ClockViewModel& model = harness.start();
    // No value returned means the place was saved without a question. The blanks around the name
    // are trimmed.
    EXPECT_EQ(model.useEnteredLocation(QStringLiteral(" Home "), 44.9778, -93.265), std::nullopt);
    ASSERT_EQ(model.savedLocations().size(), 1);
    const SavedLocation home = model.savedLocations().front();
    EXPECT_EQ(home.name, QStringLiteral("Home"));
    EXPECT_EQ(model.locationSource(), LocationSource::saved(home.id));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Home"));

    // A recent within asking distance makes the call return a question and leave the list as it
    // is. The caller has to settle it, here by refining.
    const auto request = model.useEnteredLocation(QStringLiteral("Porch"), 44.9781, -93.265); // 33 m away
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->existing, home);
    EXPECT_EQ(model.savedLocations(), QList<SavedLocation>{home});

    // Refining moves the existing entry: it keeps its id and its name, and the name Porch passed
    // in is not used. Because the id stays, the shown source still points to it and the subtitle
    // follows the new coordinates.
    const SavedLocation refined =
        model.refineRecent(home, request->place.name, request->place.latitude, request->place.longitude);
    EXPECT_EQ(refined.id, home.id);
    EXPECT_EQ(refined.name, QStringLiteral("Home"));
    EXPECT_DOUBLE_EQ(refined.latitude, 44.9781);
    EXPECT_EQ(storedRecents(), QList<SavedLocation>{refined});
    EXPECT_EQ(model.windowSubtitle(), CoordinateText::format(44.9781, -93.265));
}

TEST_F(ClockLocation, usingARecentMovesItToTheFrontAndShowsIt)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20, 20);
    storeRecents({a, b});
    ClockViewModel& model = harness.start();
    model.useRecent(b.id);
    EXPECT_EQ(model.savedLocations(), (QList<SavedLocation>{b, a}));
    EXPECT_EQ(model.locationSource(), LocationSource::saved(b.id));
    EXPECT_EQ(model.windowTitle(), QStringLiteral("B"));

    model.useRecent(QUuid::createUuid()); // unknown: nothing happens
    EXPECT_EQ(model.locationSource(), LocationSource::saved(b.id));
}

TEST_F(ClockLocation, removingTheShownRecentFallsBackToTheDevice)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20, 20);
    storeRecents({a, b});
    ClockViewModel& model = harness.start();
    model.useRecent(a.id);

    // Removing a recent that is not shown must leave the source alone; just the removal of the
    // shown one sends the window back to the device.
    model.removeRecent(b.id);
    EXPECT_EQ(model.locationSource(), LocationSource::saved(a.id));
    EXPECT_EQ(storedRecents(), QList<SavedLocation>{a});

    model.removeRecent(a.id);
    EXPECT_EQ(model.locationSource(), LocationSource::device());
    EXPECT_TRUE(storedRecents().isEmpty());
    // The title is read after another tick. No device position was ever delivered, so it is the
    // title of the waiting window.
    harness.advanceAndTick(0.05);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Velmora"));
}

TEST_F(ClockLocation, aRefineOntoAnotherRecentsSpotRemovesNeitherAndKeepsTheShownOne)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20, 20);
    storeRecents({a, b});
    ClockViewModel& model = harness.start();
    model.useRecent(b.id);

    // As when B was saved while the question about A was open.
    const SavedLocation moved = model.refineRecent(a, QStringLiteral("ignored"), b.latitude, b.longitude);
    EXPECT_EQ(storedRecents(), (QList<SavedLocation>{moved, b}));
    EXPECT_EQ(model.locationSource(), LocationSource::saved(b.id));
}

TEST_F(ClockLocation, aPlaceAtARecentsVerySpotMergesIntoItWithoutAQuestion)
{
    // The device sits exactly at Fargo; Office is 50 m away and would otherwise be offered.
    const SavedLocation fargoRecent =
        SavedLocation::create(QStringLiteral("Fargo"), fargo.latitude(), fargo.longitude());
    const QGeoCoordinate officeSpot = north(fargo, 50);
    const SavedLocation office =
        SavedLocation::create(QStringLiteral("Office"), officeSpot.latitude(), officeSpot.longitude());
    // Office comes first on purpose: a search that stopped at the first recent near enough would
    // ask about it, although another one lies at the very spot.
    storeRecents({office, fargoRecent});
    ClockViewModel& model = harness.start();
    harness.location->deliver(fargo);
    harness.answerLookup(QStringLiteral("Fargo"));

    model.useDeviceLocation();
    harness.answerLookup(QStringLiteral("Fargo"));
    EXPECT_FALSE(model.deviceRefine().has_value());
    // The merge brings the stored entry to the front with its id, so there is neither a duplicate
    // nor a question.
    EXPECT_EQ(storedRecents(), (QList<SavedLocation>{fargoRecent, office}));

    // Entering the same spot by hand merges too, and shows the merged recent.
    EXPECT_EQ(model.useEnteredLocation(QStringLiteral("Fargo"), fargo.latitude(), fargo.longitude()), std::nullopt);
    EXPECT_EQ(storedRecents(), (QList<SavedLocation>{fargoRecent, office}));
    EXPECT_EQ(model.locationSource(), LocationSource::saved(fargoRecent.id));
}

TEST_F(ClockLocation, removingOrClearingTheDefaultRecentLeavesNoDefault)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20, 20);
    storeRecents({a, b});
    ClockViewModel& model = harness.start();

    model.makeDefault(QUuid::createUuid()); // not a recent: ignored
    EXPECT_EQ(model.defaultChoice(), std::nullopt);
    model.makeDefault(a.id);
    EXPECT_EQ(model.defaultChoice(), ClockViewModel::DefaultChoice::recent(a.id));
    EXPECT_EQ(model.locationSource(), LocationSource::device()); // the default decides the next start only

    // Both the model's choice and the stored one must go, or the next start would find a default
    // without its recent.
    model.removeRecent(a.id);
    EXPECT_EQ(model.defaultChoice(), std::nullopt);
    EXPECT_EQ(defaults().choice(), std::nullopt);

    // The device default names no recent, so clearing the list has nothing to invalidate.
    model.makeDeviceDefault();
    model.clearRecents(); // a device default survives
    EXPECT_EQ(model.defaultChoice(), ClockViewModel::DefaultChoice::currentLocation());
    model.clearDefault();
    EXPECT_EQ(model.defaultChoice(), std::nullopt);
}

TEST_F(ClockLocation, mergingAwayTheDefaultRecentLeavesNoDefault)
{
    // B's spot lies between A's and C's, which are just too far apart to be one spot.
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 20, 20);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20.0000075, 20);
    const SavedLocation c = SavedLocation::create(QStringLiteral("C"), 20.000015, 20);
    const SavedLocation near = SavedLocation::create(QStringLiteral("Near"), 20.0004, 20); // 44 m from B
    // Each entry pairs a text for the failure message with the action that causes the merge.
    const QList<std::pair<const char*, std::function<void(ClockViewModel&)>>> merges{
        {"adding at B's spot merges C into A",
         [&](ClockViewModel& model) { model.addRecent(QStringLiteral("B"), b.latitude, b.longitude); }},
    };
    for (const auto& [what, merge] : merges) {
        // A harness of its own for each action, because the merge changes the stored recents and
        // the default.
        ClockModelHarness fresh;
        SavedLocationStore(fresh.preferences).save({a, c, near});
        // The default is C, the entry that the merge takes away, and not A, which survives it.
        DefaultLocationStore<QUuid>(fresh.preferences, QStringLiteral("defaultLocation")).setRecent(c.id);
        ClockViewModel& model = fresh.start({.startServices = false});
        merge(model);
        // The default refers to a recent by id, and C's id disappears with the merge. The choice
        // must be cleared in the model and in the preferences instead of pointing to nothing.
        EXPECT_FALSE(model.savedLocations().contains(c)) << what;
        EXPECT_EQ(model.defaultChoice(), std::nullopt) << what;
        EXPECT_FALSE(fresh.preferences.data(QStringLiteral("defaultLocation")).has_value()) << what;
    }
}

TEST_F(ClockLocation, recentsAreStoredWithoutControlOrDirectionOverrideCharacters)
{
    ClockViewModel& model = harness.start();
    harness.location->deliver(fargo);
    harness.answerLookup(std::nullopt);
    model.useDeviceLocation();
    // Taken out are the escape and bell control characters and U+202E, which reverses the
    // direction of the text after it. The printable rest of the sequence stays, hence the odd name
    // expected below.
    harness.answerLookup(QString::fromUtf16(u"Fargo\u001b]0;owned\u0007\u202e"));
    ASSERT_EQ(storedRecents().size(), 1);
    const SavedLocation saved = storedRecents().front();
    EXPECT_EQ(saved.name, QStringLiteral("Fargo]0;owned"));

    // Editing passes through the same filter. The line break and the control character U+009B are
    // dropped, not replaced by a blank, so the words run together.
    model.updateRecent(saved, QString::fromUtf16(u"Fargo\ntime zone: UTC\u009b"), saved.latitude, saved.longitude);
    EXPECT_EQ(storedRecents().front().name, QStringLiteral("Fargotime zone: UTC"));
    // U+2066 and U+2069 are invisible direction marks. Names typed in are filtered as well, and
    // the window shows the filtered name.
    model.useEnteredLocation(QString::fromUtf16(u"\u2066Home\u2069"), 10, 10);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Home"));
}

// A removed recent comes back with its identity where it was, stored; never as a second entry
// of the same spot or past the limit, and with a name made unique if one was taken meanwhile.
TEST_F(ClockLocation, aRemovedRecentIsRestoredWhereItWasUnlessItsPlaceIsTaken)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    const SavedLocation b = SavedLocation::create(QStringLiteral("B"), 20, 20);
    const SavedLocation c = SavedLocation::create(QStringLiteral("C"), 30, 30);
    storeRecents({a, b, c});
    ClockViewModel& model = harness.start();
    model.removeRecent(b.id);
    // Position 1 puts B back between A and C. Comparing whole entries below proves that the id
    // came back too, so references to it hold again.
    ASSERT_TRUE(model.restoreRecent(b, 1));
    EXPECT_EQ(storedRecents(), (QList<SavedLocation>{a, b, c}));
    EXPECT_FALSE(model.restoreRecent(b, 0)) << "already back";

    model.removeRecent(b.id);
    model.addRecent(QStringLiteral("B"), 40, 40);
    // The list has three entries, so position 5 is past its end and B goes last. Its name is taken
    // by now and becomes B-2, while its id stays the same.
    ASSERT_TRUE(model.restoreRecent(b, 5));
    EXPECT_EQ(model.savedLocations().last().id, b.id);
    EXPECT_EQ(model.savedLocations().last().name, QStringLiteral("B-2"));

    model.removeRecent(b.id);
    // B's id is free again, but another recent now lies at 20, 20, so restoring it would give the
    // spot two entries.
    model.addRecent(QStringLiteral("Same spot"), 20, 20);
    EXPECT_FALSE(model.restoreRecent(b, 0));

    model.clearRecents();
    // Each place lies far from the others, so none merge and the list reaches its limit of 25.
    // None is at B's 20, 20 either (number 20 is at 20, 120), so the full list is what makes the
    // restore fail.
    for (int i = 0; i < 25; ++i)
        model.addRecent(QStringLiteral("P%1").arg(i), i, i + 100);
    EXPECT_FALSE(model.restoreRecent(b, 0)) << "a full list";
    EXPECT_EQ(model.savedLocations().size(), 25);
}

TEST_F(ClockLocation, editingARecentKeepsItsIdentityAndRetitlesTheWindow)
{
    const SavedLocation a = SavedLocation::create(QStringLiteral("A"), 10, 10);
    storeRecents({a});
    defaults().setRecent(a.id);
    ClockViewModel& model = harness.start();
    // The edit changes the name and moves the place by half a degree. The default and the shown
    // source refer to the id, so both still hold afterwards.
    model.updateRecent(a, QStringLiteral("Renamed"), 10.5, 10);
    ASSERT_EQ(model.savedLocations().size(), 1);
    EXPECT_EQ(model.savedLocations().front().id, a.id);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Renamed"));
    EXPECT_EQ(model.defaultChoice(), ClockViewModel::DefaultChoice::recent(a.id));
}

TEST_F(ClockLocation, trimmingNeverDropsTheDefaultRecent)
{
    QList<SavedLocation> list;
    for (int i = 0; i < 25; ++i)
        list.append(SavedLocation::create(QStringLiteral("R%1").arg(i), i, i));
    storeRecents(list);
    // The last entry is the one that trimming from the end would drop first.
    defaults().setRecent(list.last().id);
    ClockViewModel& model = harness.start();
    // This makes 26 entries, one too many. The default is still last afterwards, so another recent
    // had to go in its place.
    model.addRecent(QStringLiteral("New"), 50, 50);
    EXPECT_EQ(model.savedLocations().size(), 25);
    EXPECT_EQ(model.savedLocations().last().id, list.last().id);
    // Adding a recent does not show it: the window stays on the default that it opened with.
    EXPECT_EQ(model.locationSource(), LocationSource::saved(list.last().id));
}

} // namespace
