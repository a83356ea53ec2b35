/*
 * Checks that AppearanceFollower turns the stored appearance, the night vision switch and the
 * desktop's colour scheme into one application palette. Each test changes a source and then looks
 * at two things: look(), which gives the follower's decision, and the palettes that widgets end up
 * with. For a changed setting the decision is there at once, while widgets need settle(). Values
 * from the desktop cross a D-Bus connection, so those are waited for. Night vision ranks above a
 * chosen look, and a chosen look above the desktop.
 */
#include "appearance/AppearanceFollower.h"
#include "ContrastRatio.h"
#include "FakeDesktopPortal.h"
#include "PrivateSessionBus.h"
#include "TestSupport.h"
#include "appearance/AppearancePalettes.h"
#include "platform/DesktopPortalSettings.h"
#include "preferences/AppearanceSetting.h"
#include "preferences/NightVisionSetting.h"
#include "preferences/Preferences.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <QtWidgets/QProxyStyle>

namespace {

// Widgets take a new application palette when the event loop next runs.
void settle()
{
    // Delivers the palette events already queued, then handles whatever those and the window
    // system bring up.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QColor windowColor(const QWidget& widget)
{
    // Reads the palette the widget has resolved, not painted pixels, so this works for a window
    // that was never shown.
    return widget.palette().color(QPalette::Window);
}

// The preferences are a member, so they outlive the follower, which each test creates as a local
// variable on top of them.
class AppearanceFollowerTest : public testing::Test {
protected:
    // Read before any follower exists, because a default palette takes its colours from the
    // application's current one.
    void SetUp() override { platformWindow = QPalette().color(QPalette::Window); }
    // A default palette has no role set explicitly, so setting it drops the look the test applied.
    void TearDown() override { QApplication::setPalette(QPalette()); }

    Preferences preferences;
    QColor platformWindow;
};

} // namespace

TEST_F(AppearanceFollowerTest, aChangedSettingTurnsEveryWindowAtOnce)
{
    // Without a desktop source only the preferences decide.
    AppearanceFollower follower(preferences, nullptr);
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::platform);

    preferences.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    settle();
    const QColor dark = AppearancePalettes::dark().color(QPalette::Window);
    EXPECT_EQ(windowColor(first), dark);
    EXPECT_EQ(windowColor(second), dark);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), dark);
    // QToolTip keeps a palette apart from the application's, so it could stay behind when the
    // windows turn.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), AppearancePalettes::dark().color(QPalette::ToolTipBase))
        << "tooltips follow the look too";

    preferences.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    settle();
    EXPECT_EQ(windowColor(first), AppearancePalettes::light().color(QPalette::Window));
    EXPECT_EQ(windowColor(second), AppearancePalettes::light().color(QPalette::Window));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText),
              AppearancePalettes::light().color(QPalette::ToolTipText));

    // Anything but the three stored values is the system look.
    preferences.setString(QStringLiteral("appearance"), QStringLiteral("sepia"));
    // Checked before settle(): the decision must not wait for the event loop, only the widgets do.
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::platform);
    settle();
    EXPECT_EQ(windowColor(first), platformWindow);
}

TEST_F(AppearanceFollowerTest, theSystemLookKeepsTheDesktopsColoursButItsSecondaryTextReads)
{
    // Qt's stock palette, the one a desktop without a theme of its own gives, draws secondary text
    // at half strength: about 3.9:1 on its window.
    AppearanceFollower follower(preferences, nullptr);
    ASSERT_EQ(follower.look(), AppearanceFollower::Look::platform);
    const QPalette shown = QApplication::palette();
    EXPECT_EQ(shown.color(QPalette::Window), platformWindow);
    // Translucent text takes on part of what lies behind it, so it has to be measured on both
    // backgrounds.
    for (const auto background : {QPalette::Window, QPalette::Base}) {
        EXPECT_GE(TestSupport::contrast(shown.color(QPalette::PlaceholderText), shown.color(background)),
                  TestSupport::textContrastMinimum)
            << background;
    }
    EXPECT_LT(shown.color(QPalette::PlaceholderText).alpha(), 255) << "still fainter than the text";
}

TEST_F(AppearanceFollowerTest, appliesTheStoredSettingAtOnceAndUsesFusion)
{
    // Stored before the follower exists, so there is no change to react to: the constructor itself
    // has to read it.
    preferences.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    AppearanceFollower follower(preferences, nullptr);
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::dark);
    // Fusion, with the dark look's faint strokes drawn stronger.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    // Plain Fusion would fail this cast; the expected style is a proxy with Fusion as its base.
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

TEST_F(AppearanceFollowerTest, systemFollowsTheDesktopsColorScheme)
{
    // A bus of its own keeps the test apart from the real desktop's setting. Where no daemon can
    // be started, the test is skipped, not failed.
    PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon could not be started";
    // Portal and client use separate connections, so values really travel over the bus and arrive
    // some time later.
    FakeDesktopPortal portal(connectToPrivateBus(bus, QStringLiteral("portal")));
    const QString group = QStringLiteral("org.freedesktop.appearance");
    const QString key = QStringLiteral("color-scheme");
    // The portal sends the scheme as an unsigned number: 1 asks for dark, 0 states no preference.
    // It is set before the client connects, so this first value is read and not announced as a
    // change.
    portal.setValue(group, key, 1u);
    DesktopPortalSettings desktop(connectToPrivateBus(bus, QStringLiteral("client")));
    AppearanceFollower follower(preferences, &desktop);
    QWidget window;

    ASSERT_TRUE(TestSupport::waitUntil([&] { return follower.look() == AppearanceFollower::Look::dark; }));
    EXPECT_EQ(windowColor(window), AppearancePalettes::dark().color(QPalette::Window));

    portal.change(group, key, 0u); // no preference: the platform's palette
    ASSERT_TRUE(TestSupport::waitUntil([&] { return follower.look() == AppearanceFollower::Look::platform; }));
    EXPECT_EQ(windowColor(window), platformWindow);

    // A forced choice wins over the desktop.
    portal.change(group, key, 1u);
    preferences.setString(QStringLiteral("appearance"), QStringLiteral("light"));
    // Light is already in force here, so waiting for it would end at once; running the loop gives
    // the portal's dark time to arrive and be ignored.
    TestSupport::spinEventLoop(100);
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::light);
}

TEST_F(AppearanceFollowerTest, nightVisionCoversTheChosenLookAndHandsItBackUntouched)
{
    AppearanceSettings::store(AppearanceSetting::dark, preferences);
    AppearanceFollower follower(preferences, nullptr);
    QWidget window;
    window.show();

    NightVisionSetting::store(true, preferences);
    settle();
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::nightVision);
    EXPECT_EQ(windowColor(window), AppearancePalettes::nightVision().color(QPalette::Window));
    // Choosing a look meanwhile is kept for later; night vision stays.
    AppearanceSettings::store(AppearanceSetting::light, preferences);
    settle();
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::nightVision);

    NightVisionSetting::store(false, preferences);
    settle();
    EXPECT_EQ(follower.look(), AppearanceFollower::Look::light);
    EXPECT_EQ(windowColor(window), AppearancePalettes::light().color(QPalette::Window));
    // Light, chosen while night vision covered the look, comes back instead of the Dark from the
    // start: the two settings are stored apart.
    EXPECT_EQ(AppearanceSettings::stored(preferences), AppearanceSetting::light);
}
