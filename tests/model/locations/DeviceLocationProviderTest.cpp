// The device location provider against a scripted location service: what reaches the clock model,
// when the service is restarted, what is logged.

#include "locations/DeviceLocationProvider.h"
#include "ManualWaitScheduler.h"
#include "TestSupport.h"
#include "VelmoraBuildInfo.h"
#include "location/DeviceLocationStatus.h"
#include "platform/QtPositioningLocationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>

namespace {

using namespace testing;

// What the service was asked to do, kept outside it so it can be read after the provider is gone.
struct ServiceLog {
    // Holds "authorize", "start" and "stop" in the order they were asked for.
    QStringList calls;
};

// A location service that only records requests and never calls its delegate. The tests play that
// part themselves and call the provider's delegate methods directly.
class ScriptedLocationManager : public LocationManaging {
public:
    explicit ScriptedLocationManager(std::shared_ptr<ServiceLog> log) : m_log(std::move(log)) {}

    // Public so that a test can set it before announcing a change. The provider is handed the
    // service and can read the status from it.
    LocationAuthorizationStatus status = LocationAuthorizationStatus::notDetermined;

    LocationManagerDelegate* delegate() const override { return m_delegate; }
    void setDelegate(LocationManagerDelegate* delegate) override { m_delegate = delegate; }
    double desiredAccuracy() const override { return m_accuracy; }
    void setDesiredAccuracy(double metres) override { m_accuracy = metres; }
    LocationAuthorizationStatus authorizationStatus() const override { return status; }
    void requestWhenInUseAuthorization() override { m_log->calls.append(QStringLiteral("authorize")); }
    void startUpdatingLocation() override { m_log->calls.append(QStringLiteral("start")); }
    void stopUpdatingLocation() override { m_log->calls.append(QStringLiteral("stop")); }

private:
    std::shared_ptr<ServiceLog> m_log;
    LocationManagerDelegate* m_delegate = nullptr;
    double m_accuracy = 0;
};

// Owns the provider and collects what it signals. The provider is declared after the log and the
// waits, so it is destroyed before them.
class DeviceLocationProviderTest : public Test {
protected:
    DeviceLocationProviderTest()
    {
        auto manager = std::make_unique<ScriptedLocationManager>(log);
        // The provider takes ownership of the service in the next statement, so this plain pointer
        // is kept for the tests. It dangles once the provider is reset.
        service = manager.get();
        provider = std::make_unique<DeviceLocationProvider>(std::move(manager),
                                                            DeviceLocationProvider::standardRetryDelay, &waits);
        // No receiver is given, so the connection lasts as long as the provider. The lambda writes
        // into the fixture's lists.
        QObject::connect(provider.get(), &DeviceLocationProvider::locationUpdated,
                         [this](const QGeoCoordinate& location) { locations.append(location); });
        QObject::connect(provider.get(), &DeviceLocationProvider::accessChanged,
                         [this](LocationAccess access) { accesses.append(access); });
        service->setDelegate(provider.get());
    }

    void deliver(const QList<QGeoCoordinate>& batch) { provider->locationManagerDidUpdateLocations(*service, batch); }
    // The code is a plain int so that a test can also send one without a named constant.
    void fail(int code) { provider->locationManagerDidFailWithError(*service, {code, QStringLiteral("scripted")}); }
    // Runs every restart due so far (they all wait the same delay).
    void runScheduled() { waits.advance(DeviceLocationProvider::standardRetryDelay); }

    std::shared_ptr<ServiceLog> log = std::make_shared<ServiceLog>();
    ScriptedLocationManager* service = nullptr;
    ManualWaitScheduler waits;
    std::unique_ptr<DeviceLocationProvider> provider;
    QList<QGeoCoordinate> locations;
    QList<LocationAccess> accesses;
};

const QGeoCoordinate chur(46.8499, 9.5329);
const QGeoCoordinate zurich(47.3769, 8.5417);
const QGeoCoordinate bern(46.9480, 7.4474);
// The errors carry plain integers, so the enum values are converted once here.
constexpr int locationUnknown = static_cast<int>(LocationErrorCode::locationUnknown);
constexpr int denied = static_cast<int>(LocationErrorCode::denied);

TEST_F(DeviceLocationProviderTest, aBatchOfPositionsReportsOnlyTheLastOne)
{
    // An empty batch has no last position. It must neither signal nor count as having a location.
    deliver({});
    EXPECT_TRUE(locations.isEmpty());
    EXPECT_FALSE(provider->hasLocation());

    deliver({chur, zurich, bern});
    // ElementsAre with one entry also shows that a single signal was sent for the whole batch.
    EXPECT_THAT(locations, ElementsAre(bern));
    EXPECT_TRUE(provider->hasLocation());
}

// One row for each status: the access expected to be reported, or none if there should be no
// signal, and whether updates should start.
struct AuthorizationCase {
    LocationAuthorizationStatus status;
    std::optional<LocationAccess> access;
    bool starts;
};

TEST_F(DeviceLocationProviderTest, authorizationChangesReachTheModelAndStartUpdatesOnlyWhenAlwaysAllowed)
{
    const AuthorizationCase cases[] = {
        {LocationAuthorizationStatus::notDetermined, std::nullopt, false},
        {LocationAuthorizationStatus::restricted, LocationAccess::denied, false},
        {LocationAuthorizationStatus::denied, LocationAccess::denied, false},
        {LocationAuthorizationStatus::authorizedAlways, LocationAccess::allowed, true},
        {LocationAuthorizationStatus::authorizedWhenInUse, std::nullopt, false},
    };
    // One provider goes through all the rows, so the lists are cleared each time and a row is
    // judged only by its own change. The trace adds the status number to a failure message.
    for (const AuthorizationCase& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.status));
        accesses.clear();
        log->calls.clear();
        service->status = item.status;
        provider->locationManagerDidChangeAuthorization(*service);
        // A missing access means silence, which is not the same as a refusal.
        if (item.access)
            EXPECT_THAT(accesses, ElementsAre(*item.access));
        else
            EXPECT_TRUE(accesses.isEmpty());
        EXPECT_EQ(log->calls, item.starts ? QStringList{QStringLiteral("start")} : QStringList{});
    }
}

TEST_F(DeviceLocationProviderTest, aDeniedErrorRefusesAccessAndSchedulesNoRestart)
{
    fail(denied);
    EXPECT_THAT(accesses, ElementsAre(LocationAccess::denied));
    // After a refusal no wait is left pending, unlike after locationUnknown.
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
}

TEST_F(DeviceLocationProviderTest, locationUnknownBeforeTheFirstPositionRestartsAfterTheDelayEveryTime)
{
    // Two failures give two separate waits of 5 s each. They aren't merged, and the second doesn't
    // replace the first.
    fail(locationUnknown);
    fail(locationUnknown);
    const QList<double> scheduled = waits.pendingDelays();
    ASSERT_EQ(scheduled.size(), 2);
    EXPECT_EQ(scheduled[0], 5.0);
    EXPECT_EQ(scheduled[1], 5.0);
    EXPECT_TRUE(log->calls.isEmpty()) << "nothing restarts before the delay";

    runScheduled();
    // Each restart stops the service before starting it again, so two waits that come due give the
    // pair twice.
    EXPECT_EQ(log->calls,
              (QStringList{QStringLiteral("stop"), QStringLiteral("start"), QStringLiteral("stop"),
                           QStringLiteral("start")}));
    EXPECT_TRUE(accesses.isEmpty());
}

TEST_F(DeviceLocationProviderTest, restartsEndWithTheFirstPosition)
{
    fail(locationUnknown);
    // The position arrives while a restart is still waiting. The restart has to notice this when
    // it comes due, or it would interrupt a service that is already delivering.
    deliver({chur});
    runScheduled();
    EXPECT_TRUE(log->calls.isEmpty()) << "a restart that comes due after the first position does nothing";

    fail(locationUnknown);
    // Once there has been a position, a later failure doesn't even schedule a wait.
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
}

TEST_F(DeviceLocationProviderTest, otherErrorsAreOnlyLogged)
{
    // A code that is neither locationUnknown nor denied: no restart and no change of access.
    fail(2);
    EXPECT_TRUE(waits.pendingDelays().isEmpty());
    EXPECT_TRUE(accesses.isEmpty());
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(DeviceLocationProviderTest, aPendingRestartDoesNotOutliveTheProvider)
{
    fail(locationUnknown);
    // This also destroys the service it owns, so service must not be used afterwards. The log
    // survives through the shared pointer, and running the waits shows that a restart already
    // scheduled no longer acts.
    provider.reset();
    runScheduled();
    EXPECT_TRUE(log->calls.isEmpty());
}

// The log line goes to "<bundle identifier>.location" with the code and the description.
QStringList loggedLines;
// Qt takes a plain function as message handler, which can't capture anything, so the lines go into
// a variable outside the tests. Only categories ending in ".location" are kept, and other messages
// are dropped while this handler is installed.
void recordLocationLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (QByteArray(context.category).endsWith(".location"))
        loggedLines.append(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(context.category)).arg(type).arg(message));
}

TEST_F(DeviceLocationProviderTest, failuresAreLoggedUnderTheLocationCategory)
{
    // The list is shared with the last test in this file, so each of the two clears it before
    // recording.
    loggedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLocationLog);
    provider->locationManagerDidFailWithError(*service, {locationUnknown, QStringLiteral("No fix")});
    // The previous handler is put back before the expectation, so a failure can't leave the
    // recording handler in place.
    qInstallMessageHandler(previous);
    // The second field is the numeric message type. QtWarningMsg is 1, so the line reads
    // "<category> 1 Location error 0: No fix".
    EXPECT_THAT(loggedLines,
                ElementsAre(QStringLiteral("%1.location %2 Location error 0: No fix")
                                .arg(QString::fromUtf8(VelmoraBuildInfo::bundleIdentifier))
                                .arg(QtWarningMsg)));
}

TEST(DeviceLocationProviderTiming, theRealWaitRestartsTheServiceOnTheMainThread)
{
    auto log = std::make_shared<ServiceLog>();
    auto manager = std::make_unique<ScriptedLocationManager>(log);
    ScriptedLocationManager* service = manager.get();
    // No wait scheduler is passed, so the provider uses its default one with a real delay of 0.02
    // s.
    DeviceLocationProvider provider(std::move(manager), 0.02);
    provider.locationManagerDidFailWithError(*service, {locationUnknown, QStringLiteral("No fix")});
    // The failure call returns before any restart. The stop and start arrive only while waitUntil
    // runs the event loop.
    EXPECT_TRUE(log->calls.isEmpty());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return log->calls.size() == 2; }, 2000));
    EXPECT_EQ(log->calls, (QStringList{QStringLiteral("stop"), QStringLiteral("start")}));
}

// With no location service at all the clock must not hang: access is allowed, no position comes,
// the failure is reported again after every restart, and the status moves on to "no fix yet".
TEST(DeviceLocationProviderWithoutService, keepsRetryingAndEndsInNoFixYet)
{
    // The nmea source is pointed at a file that doesn't exist, which leaves the manager without a
    // position source. The assertion below makes sure of that.
    PositioningSource missing{QStringLiteral("nmea"),
                              {{QStringLiteral("nmea.source"), QStringLiteral("file:///nonexistent/velmora.nmea")}}};
    auto manager = std::make_unique<QtPositioningLocationManager>(missing, 50);
    ASSERT_FALSE(manager->hasSource());
    DeviceLocationProvider provider(std::move(manager), 0.01);
    QList<LocationAccess> accesses;
    int locations = 0;
    QObject::connect(&provider, &DeviceLocationProvider::accessChanged,
                     [&](LocationAccess access) { accesses.append(access); });
    QObject::connect(&provider, &DeviceLocationProvider::locationUpdated, [&](const QGeoCoordinate&) { ++locations; });

    loggedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLocationLog);
    // The manager was moved into the provider, so it is reached through the provider from here on.
    LocationManaging& service = provider.manager();
    // The delegate is set before the service is started, so that even the first failure has
    // someone to report to.
    service.setDelegate(&provider);
    service.setDesiredAccuracy(1000);
    service.requestWhenInUseAuthorization();
    service.startUpdatingLocation();
    // The first line can come from the start itself. Three lines therefore need at least two
    // restarts, which shows that retrying goes on after the first attempt.
    const bool retried = TestSupport::waitUntil([] { return loggedLines.size() >= 3; }, 3000);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(retried) << "each restart reports the missing service again";
    // Access is reported once as allowed, although the failure keeps repeating: a missing service
    // isn't a refusal.
    EXPECT_THAT(accesses, ElementsAre(LocationAccess::allowed));
    EXPECT_EQ(locations, 0);
    // With no position, reaching the patience limit exactly is already enough for noFixYet.
    EXPECT_EQ(DeviceLocationStatus::evaluate(provider.hasLocation(), false, 0, DeviceLocationStatus::patience),
              DeviceLocationStatus::noFixYet);
}

} // namespace
