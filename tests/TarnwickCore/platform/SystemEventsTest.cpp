/*
 * Drives SystemEvents with scripted sources, so that a wake can be provoked without putting the
 * machine to sleep. Tests change a number that the sources read by reference, then call
 * lookForSleep() or let the detector's timer do it, and count didWake with a signal spy. The
 * logind tests add a private bus on which FakeLogind sends PrepareForSleep, which reaches
 * SystemEvents only while the event loop runs, hence the waits and spins before a count. Both
 * paths end in the same signal, so the last test checks that one sleep gives one wake in either
 * order.
 */
#include "platform/SystemEvents.h"

#include "PrivateSessionBus.h"
#include "TestSupport.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Sources with a scripted sleep time, no timer, no bus and no clock watch unless a test adds them.
SystemEvents::Sources scriptedSleep(const double& slept)
{
    SystemEvents::Sources sources;
    // The lambda keeps a reference to the caller's variable, so a later assignment is what the
    // next look reads. That variable must outlive the SystemEvents built from these sources.
    sources.sleptSeconds = [&slept] { return slept; };
    sources.detectorIntervalMs = 0;
    sources.listenToLogind = false;
    sources.watchClockSet = false;
    return sources;
}

// Counts warnings while it lives, so a test can state that something stays silent.
class WarningCounter {
public:
    WarningCounter()
    {
        // A Qt message handler is a plain function pointer without context, so the count has to be
        // static. Two counters alive at once would share it, and the second would reset it.
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        // Warning, critical and fatal messages count. None is passed on to the previous handler,
        // so nothing is printed while the counter lives.
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++s_count;
    }
    // Atomic because Qt calls the handler on whichever thread logs.
    static inline std::atomic<int> s_count = 0;
    QtMessageHandler m_previous = nullptr;
};

// A stand-in for logind on a private bus: owns logind's name and sends its sleep signal.
class FakeLogind {
public:
    // Qt keeps bus connections by name and returns the existing one for a repeated name, so the
    // running number gives each instance its own. m_connectionName is declared before m_bus and is
    // therefore ready when the connection is made. An empty name joins the bus without owning a
    // service.
    explicit FakeLogind(const QString& address, const QString& name = QStringLiteral("org.freedesktop.login1"))
        : m_connectionName(QStringLiteral("fake-logind-%1").arg(++s_count))
        , m_bus(QDBusConnection::connectToBus(address, m_connectionName))
    {
        if (!name.isEmpty())
            m_owned = m_bus.registerService(name);
    }
    // Qt's own table of named connections would otherwise keep this one open after m_bus is gone.
    ~FakeLogind() { QDBusConnection::disconnectFromBus(m_connectionName); }
    bool ownsName() const { return m_owned; }

    void prepareForSleep(bool goingToSleep)
    {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                 QStringLiteral("org.freedesktop.login1.Manager"),
                                                 QStringLiteral("PrepareForSleep"));
        signal << goingToSleep;
        m_bus.send(signal);
        m_bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("GetId"))); // a round trip, so the signal is on its way before we return
    }

private:
    static inline int s_count = 0;
    QString m_connectionName;
    QDBusConnection m_bus;
    bool m_owned = false;
};

} // namespace

TEST(SystemEvents, theDetectorReportsAGrowthOfTheSleepTimeAboveOneSecondOnce)
{
    double slept = 10;
    SystemEvents events(scriptedSleep(slept));
    QSignalSpy woke(&events, &SystemEvents::didWake);

    struct Look {
        double slept;
        int wakesSoFar;
    };
    // Growth is measured from the previous look, not from the start: 11.9 is 1.9 above the first
    // 10 but only 0.9 above 11.0, so it is no wake. 13.0 is 1.1 above 11.9 and is one. The second
    // 13.0 adds nothing, and the jump to 300 counts once however long it is.
    for (const Look& look : {Look{10.5, 0}, Look{11.0, 0}, Look{11.9, 0}, Look{13.0, 1}, Look{13.0, 1}, Look{300, 2}}) {
        slept = look.slept;
        events.lookForSleep();
        EXPECT_EQ(woke.count(), look.wakesSoFar) << "after sleep time " << look.slept;
    }
}

TEST(SystemEvents, theDetectorLooksOnItsOwnTimer)
{
    double slept = 0;
    auto sources = scriptedSleep(slept);
    sources.detectorIntervalMs = 10;
    SystemEvents events(sources);
    QSignalSpy woke(&events, &SystemEvents::didWake);
    // Changed after construction, so that the 60 seconds are growth over the starting 0.
    slept = 60;
    EXPECT_TRUE(TestSupport::waitUntil([&] { return woke.count() == 1; }, 2000));
    // Leaves time for several more looks at 10 ms apart; with the sleep time unchanged they must
    // stay quiet.
    TestSupport::spinEventLoop(50);
    EXPECT_EQ(woke.count(), 1);
}

TEST(SystemEvents, withoutABusItWorksSilentlyWithTheDetectorAlone)
{
    // Declared before events, so that messages from the failing connection attempt count too.
    WarningCounter warnings;
    double slept = 0;
    auto sources = scriptedSleep(slept);
    sources.listenToLogind = true;
    sources.logindBusAddress = QStringLiteral("unix:path=/nonexistent/velmora-no-bus");
    SystemEvents events(sources);
    QSignalSpy woke(&events, &SystemEvents::didWake);
    EXPECT_FALSE(events.isListeningToLogind());
    slept = 5;
    events.lookForSleep();
    EXPECT_EQ(woke.count(), 1);
    EXPECT_EQ(warnings.count(), 0);
}

TEST(SystemEvents, theRealSourcesStartWithoutWarningsAndWatchForASetClock)
{
    // Setting the real clock to prove the watch works is out of the question; this shows it is armed.
    WarningCounter warnings;
    SystemEvents events;
#ifdef __linux__
    // Expected on Linux only; elsewhere the test checks just that starting up is silent.
    EXPECT_TRUE(events.isWatchingClockSet());
#endif
    TestSupport::spinEventLoop(20);
    EXPECT_EQ(warnings.count(), 0);
}

// Gives each test its own bus and skips it where no daemon can run. The sleep time is a fixture
// member, so it outlives the SystemEvents that a test body creates.
class SystemEventsLogind : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not available";
    }

    SystemEvents::Sources onPrivateBus()
    {
        auto sources = scriptedSleep(slept);
        sources.listenToLogind = true;
        sources.logindBusAddress = bus.address();
        return sources;
    }

    PrivateSessionBus bus;
    double slept = 100;
};

TEST_F(SystemEventsLogind, aWakeSignalFromLogindIsADidWake)
{
    FakeLogind logind(bus.address());
    ASSERT_TRUE(logind.ownsName());
    SystemEvents events(onPrivateBus());
    ASSERT_TRUE(events.isListeningToLogind());
    QSignalSpy woke(&events, &SystemEvents::didWake);

    // The scripted sleep time stays at 100 throughout, so the wake below can come from the signal
    // alone.
    logind.prepareForSleep(true);
    TestSupport::spinEventLoop(100);
    EXPECT_EQ(woke.count(), 0) << "going to sleep is not a wake";
    logind.prepareForSleep(false);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return woke.count() == 1; }));
}

TEST_F(SystemEventsLogind, theSameSignalFromAnotherSenderIsIgnored)
{
    FakeLogind logind(bus.address());
    // The empty name makes this a second connection that sends the same message without owning
    // logind's name.
    FakeLogind impostor(bus.address(), QString());
    SystemEvents events(onPrivateBus());
    QSignalSpy woke(&events, &SystemEvents::didWake);

    impostor.prepareForSleep(false);
    TestSupport::spinEventLoop(200);
    EXPECT_EQ(woke.count(), 0);
}

TEST_F(SystemEventsLogind, oneSleepGivesOneWakeWhicheverSourceNoticesFirst)
{
    FakeLogind logind(bus.address());
    SystemEvents events(onPrivateBus());
    QSignalSpy woke(&events, &SystemEvents::didWake);

    // logind first: the detector's next look finds nothing new.
    logind.prepareForSleep(true);
    // The sleep time grows between the two signals, as in a real sleep, so the growth is already
    // there when the wake signal is handled.
    slept += 600;
    logind.prepareForSleep(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return woke.count() == 1; }));
    events.lookForSleep();
    EXPECT_EQ(woke.count(), 1);

    // The detector first: logind's late signal adds nothing.
    logind.prepareForSleep(true);
    // Delivers the going-to-sleep signal before the detector looks, which fixes the order: sleep
    // signal, look, late wake signal.
    TestSupport::spinEventLoop(100);
    slept += 600;
    events.lookForSleep();
    EXPECT_EQ(woke.count(), 2);
    logind.prepareForSleep(false);
    TestSupport::spinEventLoop(200);
    EXPECT_EQ(woke.count(), 2);

    // And the next sleep is reported again.
    logind.prepareForSleep(true);
    logind.prepareForSleep(false);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return woke.count() == 3; }));
}
