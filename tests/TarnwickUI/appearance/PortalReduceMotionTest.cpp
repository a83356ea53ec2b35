/*
 * Checks reduced motion against a fake desktop portal on a private bus. The desktop's key says
 * whether animations are enabled, so reduced motion is its opposite. Values come over the bus
 * after a delay, so the test waits for them, and without a usable value the setting stays off.
 */
#include "appearance/PortalReduceMotion.h"
#include "FakeDesktopPortal.h"
#include "PrivateSessionBus.h"
#include "TestSupport.h"
#include "platform/DesktopPortalSettings.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {
const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");
} // namespace

TEST(PortalReduceMotion, isOnWhileTheDesktopHasAnimationsSwitchedOff)
{
    PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    FakeDesktopPortal portal(connectToPrivateBus(bus, QStringLiteral("portal")));
    portal.setValue(group, key, false);
    DesktopPortalSettings settings(connectToPrivateBus(bus, QStringLiteral("client")));
    PortalReduceMotion reduceMotion(settings);
    // Attached before the event loop first runs, so the change caused by the portal's first answer
    // is counted too.
    QSignalSpy spy(&reduceMotion, &ReduceMotion::changed);
    EXPECT_FALSE(reduceMotion.isOn()); // unknown until the portal answers

    ASSERT_TRUE(TestSupport::waitUntil([&] { return reduceMotion.isOn(); }));
    portal.change(group, key, true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !reduceMotion.isOn(); }));
    // A value of the wrong type says nothing about motion.
    portal.change(group, key, QStringLiteral("false"));
    // The text "false" must not be converted to a boolean, which would switch reduced motion on.
    // No change is expected, so there is no condition to wait for, just a fixed time.
    TestSupport::spinEventLoop(100);
    EXPECT_FALSE(reduceMotion.isOn());
    // One signal for the first answer and one for the change; the text value adds none. The
    // assertion also guards the at() calls below.
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0), QVariant(true));
    EXPECT_EQ(spy.at(1).at(0), QVariant(false));
}

TEST(PortalReduceMotion, isOffWithoutASessionBus)
{
    DesktopPortalSettings settings(QDBusConnection(QStringLiteral("not connected")));
    PortalReduceMotion reduceMotion(settings);
    EXPECT_FALSE(reduceMotion.isOn());
}
