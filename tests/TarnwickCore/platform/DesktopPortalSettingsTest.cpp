/*
 * Reads desktop settings through a portal faked on a private D-Bus daemon, so the user's own
 * session bus is never involved. The fake and the settings object each get their own connection to
 * that bus: the test changes a value on the fake's side and waits for it to arrive on the client's
 * side. Replies need the event loop, so results are awaited rather than read at once.
 */
#include "platform/DesktopPortalSettings.h"
#include "FakeDesktopPortal.h"
#include "LogCapture.h"
#include "PrivateSessionBus.h"
#include "TestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");

class DesktopPortalSettingsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, which could not use the empty portal.
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon could not be started";
        portal.emplace(connectToPrivateBus(bus, QStringLiteral("portal")), GetParam());
        ASSERT_TRUE(portal->isRegistered());
    }

    // Declared before the portal, so that the portal is destroyed while its bus still exists.
    PrivateSessionBus bus;
    std::optional<FakeDesktopPortal> portal;
};

} // namespace

TEST_P(DesktopPortalSettingsTest, readsAWatchedSettingAndFollowsItsChanges)
{
    portal->setValue(group, key, false);
    DesktopPortalSettings settings(connectToPrivateBus(bus, QStringLiteral("client")));
    QSignalSpy spy(&settings, &DesktopPortalSettings::valueChanged);

    settings.watch(group, key);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return settings.value(group, key).has_value(); }));
    EXPECT_EQ(*settings.value(group, key), QVariant(false));

    portal->change(group, key, true);
    // The first signal came from the initial read, the second from this change; argument 2 of each
    // is the new value.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return spy.size() == 2; }));
    EXPECT_EQ(spy.at(1).at(2), QVariant(true));

    // Keys nobody watches are not reported.
    portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u);
    TestSupport::spinEventLoop(100);
    EXPECT_EQ(spy.size(), 2);
}

// Runs the test against both kinds of portal: false names the case readOne, true onlyRead.
INSTANTIATE_TEST_SUITE_P(PortalVersions, DesktopPortalSettingsTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "onlyRead" : "readOne"; });

TEST(DesktopPortalSettings, staysUnknownWithoutABusOrWithoutTheSetting)
{
    DesktopPortalSettings noBus(QDBusConnection(QStringLiteral("not connected")));
    noBus.watch(group, key);
    EXPECT_EQ(noBus.value(group, key), std::nullopt);

    PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    FakeDesktopPortal portal(connectToPrivateBus(bus, QStringLiteral("portal")));
    DesktopPortalSettings settings(connectToPrivateBus(bus, QStringLiteral("client")));
    QSignalSpy spy(&settings, &DesktopPortalSettings::valueChanged);
    settings.watch(group, key);
    // Nothing will arrive to wait for, so the loop runs for a fixed time to let a wrong answer
    // show itself.
    TestSupport::spinEventLoop(200);
    EXPECT_EQ(settings.value(group, key), std::nullopt);
    EXPECT_TRUE(spy.isEmpty());
}

TEST(DesktopPortalSettings, saysOnceWhyItsSettingsStayUnknown)
{
    {
        LogCapture log("tarnwick.desktopsettings");
        DesktopPortalSettings noBus(QDBusConnection(QStringLiteral("not connected")));
        noBus.watch(group, key);
        EXPECT_EQ(log.messages().size(), 1) << log.messages().join(u'\n').toStdString();
    }
    PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    LogCapture log("tarnwick.desktopsettings");
    // A bus with no portal on it: every read fails the same way.
    DesktopPortalSettings settings(connectToPrivateBus(bus, QStringLiteral("client")));
    settings.watch(group, key);
    settings.watch(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !log.messages().isEmpty(); }));
    TestSupport::spinEventLoop(200);
    // Two watched keys fail, yet there is one message; the 200 ms before this give a second one
    // time to appear.
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QLatin1String("ServiceUnknown")))
        << log.messages().first().toStdString();
}
