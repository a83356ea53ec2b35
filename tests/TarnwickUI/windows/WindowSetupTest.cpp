/*
 * Checks that WindowSetup stores a window's frame in Preferences under a key made from its name
 * and restores it for a later window of that name, and that it and WindowChrome undo full screen.
 * The setup is attached before the window is shown, and the frame is changed afterwards. Saving
 * after a move and leaving full screen do not happen at once, so those tests poll with waitUntil.
 */
#include "windows/WindowSetup.h"
#include "TestSupport.h"
#include "preferences/Preferences.h"
#include "windows/WindowChrome.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <QtTest/QTest>

TEST(WindowSetup, aSecondWindowWithTheSameNameOpensAtTheFrameTheFirstWasLeftAtAndRefusesFullScreen)
{
    Preferences preferences;
    const QRect frame(130, 140, 420, 260);
    {
        QWidget first;
        new WindowSetup(&first, QStringLiteral("RecentsWindow"), preferences);
        first.show();
        // Moved after the setup is attached and the window shown, so the frame stored is the one
        // it was left at, not the one it opened with.
        first.setGeometry(frame);
        first.close();
    }
    ASSERT_TRUE(preferences.data(WindowSetup::storageKey(QStringLiteral("RecentsWindow"))).has_value());

    QWidget second;
    // Differs from the stored 420 by 260, so a match below can only come from the restored frame.
    second.resize(200, 100);
    new WindowSetup(&second, QStringLiteral("RecentsWindow"), preferences);
    second.show();
    EXPECT_EQ(second.geometry(), frame);
    second.showFullScreen();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !second.isFullScreen(); }));

    // Another name has another key, so this window keeps its own size.
    QWidget other;
    other.resize(200, 100);
    new WindowSetup(&other, QStringLiteral("Settings"), preferences);
    other.show();
    EXPECT_EQ(other.size(), QSize(200, 100));
}

TEST(WindowSetup, recordsTheFrameShortlyAfterAMoveWithoutAClose)
{
    Preferences preferences;
    QWidget window;
    new WindowSetup(&window, QStringLiteral("Clock"), preferences);
    window.show();
    window.setGeometry(60, 70, 300, 200);
    const QString key = WindowSetup::storageKey(QStringLiteral("Clock"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return preferences.data(key).has_value(); }));

    // The stored bytes are in the format restoreGeometry reads, so a spare widget decodes them and
    // the frame can be compared as a rectangle.
    QWidget probe;
    probe.restoreGeometry(*preferences.data(key));
    EXPECT_EQ(probe.geometry(), QRect(60, 70, 300, 200));
}

TEST(WindowSetup, unreadableSavedBytesLeaveTheWindowWhereItWasPlaced)
{
    Preferences preferences;
    // A value is present under the key but is no saved geometry, so restoring has to fail without
    // touching the size set below.
    preferences.setData(WindowSetup::storageKey(QStringLiteral("Clock")), QByteArray("not a frame"));
    QWidget window;
    window.resize(321, 123);
    new WindowSetup(&window, QStringLiteral("Clock"), preferences);
    window.show();
    EXPECT_EQ(window.size(), QSize(321, 123));
}

TEST(WindowChrome, aWindowRefusesFullScreen)
{
    QWidget window;
    // Set first, so that its absence later shows it was removed.
    window.setWindowFlag(Qt::WindowFullscreenButtonHint, true);
    WindowChrome::disableFullScreen(&window);
    WindowChrome::disableFullScreen(&window); // a second time changes nothing
    EXPECT_FALSE(window.windowFlags() & Qt::WindowFullscreenButtonHint);

    const QRect frame(120, 90, 300, 200);
    window.setGeometry(frame);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showFullScreen();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !window.isFullScreen(); }));
    EXPECT_TRUE(window.isVisible());
    // Not left at the screen's size.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return window.geometry() == frame; }))
        << window.geometry().width() << "x" << window.geometry().height();
    // Two calls were made, yet one guard object may exist; its object name is how it is found.
    EXPECT_EQ(window.findChildren<QObject*>(QStringLiteral("WindowChrome.fullScreenGuard")).size(), 1);
}
