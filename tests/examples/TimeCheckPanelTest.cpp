// The timecheck-panel example end to end: its window on a real controller asking a loopback NTP
// server over UDP, and the executable itself with its options.
#include "TimeCheckPanelWindow.h"

#include "LoopbackNtpResponder.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "clockcheck/ControllerCheckClockButton.h"
#include "clockcheck/TimeCheckDot.h"
#include "clockcheck/TimeCheckLine.h"
#include "clockcheck/TimeCheckPopover.h"
#include "clockcheck/TimeCheckSettings.h"
#include "preferences/Preferences.h"
#include "timecheck/ServerTimeSource.h"
#include "timecheck/TimeCheckController.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

#include <gtest/gtest.h>

namespace {

// An upper limit for one whole check, which makes four real UDP exchanges.
constexpr int checkTimeoutMs = 15000;

// A server whose clock runs `seconds` ahead of this computer's, for `checks` checks of four
// exchanges each.
QList<LoopbackNtpResponder::Reply> ahead(double seconds, int checks = 1)
{
    // Equal shifts on both server timestamps make the measured offset equal to `seconds`. Lists
    // can be joined to script successive checks: ahead(0, 1) + ahead(2.0, 1) answers the first
    // four requests in step and the next four 2 s ahead.
    LoopbackNtpResponder::Reply reply;
    reply.receiveAfter = seconds;
    reply.transmitAfter = seconds;
    return QList<LoopbackNtpResponder::Reply>(4 * checks, reply);
}

QString on(const LoopbackNtpResponder& server)
{
    return QStringLiteral("127.0.0.1:") + server.port();
}

class TimeCheckPanelExample : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder for its
    // preferences.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The example's window on `server`, with its preferences in the scratch folder.
    void open(const LoopbackNtpResponder& server)
    {
        // The order matters: the controller is given the preferences and the source, and the
        // window is given the controller and the preferences.
        preferences = std::make_unique<Preferences>(folder.filePath(QStringLiteral("preferences.json")));
        controller = std::make_unique<TimeCheckController>(TimeCheckPanelWindow::enabledKey,
                                                           TimeCheckPanelWindow::enabledDefault, *preferences, source);
        // The server is set before start(), so the first check already goes to the loopback
        // server.
        controller->setServers({on(server)});
        window = std::make_unique<TimeCheckPanelWindow>(*controller, *preferences);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        controller->start();
    }

    // Matches only the start of the line, so callers need not know what follows it. The result is
    // returned for the caller to assert, which lets a failure show the actual text.
    bool lineSays(const QString& start) const
    {
        return TestSupport::waitUntil([&] { return window->line().lineText().startsWith(start); }, checkTimeoutMs);
    }

    // Members are destroyed in reverse order: the window goes before its controller, the
    // controller before the preferences and the source, and the folder last. Keep this order when
    // adding members.
    QTemporaryDir folder;
    ServerTimeSource source;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<TimeCheckController> controller;
    std::unique_ptr<TimeCheckPanelWindow> window;
};

} // namespace

TEST_F(TimeCheckPanelExample, verifiesAClockThatAgreesAndCorrectsOneThatDoesNot)
{
    LoopbackNtpResponder server(ahead(0, 1) + ahead(2.0, 1));
    ASSERT_TRUE(server.isListening());
    open(server);

    ASSERT_TRUE(lineSays(QStringLiteral("Clock verified"))) << window->line().lineText().toStdString();
    EXPECT_EQ(window->line().dot().look(), TimeCheckDot::Look::filledGreen);
    // A clock that agrees gets a correction of exactly 0, not the small offset that was measured.
    EXPECT_EQ(controller->correction(), 0);
    EXPECT_FALSE(TestSupport::saveScreenshot(*window, QStringLiteral("timecheck-panel-verified")).isEmpty());

    // The server's clock is now 2 s ahead: the user asks for a check with the button.
    window->checkButton().trigger();
    ASSERT_TRUE(lineSays(QStringLiteral("Clock 2.0 s slow, corrected"))) << window->line().lineText().toStdString();
    EXPECT_EQ(window->line().dot().look(), TimeCheckDot::Look::filledRed);
    // The offset comes from real exchanges, so it can only be near 2 s; the tolerance of 0.05 s
    // allows for their delays.
    EXPECT_NEAR(controller->correction(), 2.0, 0.05);
    EXPECT_TRUE(preferences->data(controller->savedResultKey())) << "the good result is kept for the next start";

    window->line().click();
    ASSERT_TRUE(window->line().isShowingPopover());
    EXPECT_EQ(window->line().popoverContents()->heading(), QStringLiteral("Clock corrected"));
    EXPECT_FALSE(TestSupport::saveScreenshot(*window, QStringLiteral("timecheck-panel-corrected")).isEmpty());
}

TEST_F(TimeCheckPanelExample, switchingTheCheckOffInItsSettingsHidesTheLineAndDisablesTheButton)
{
    LoopbackNtpResponder server(ahead(0, 1));
    open(server);
    ASSERT_TRUE(lineSays(QStringLiteral("Clock verified")));

    window->settings().toggle().click();
    // The state is read right after the click without waiting, so switching off has to take effect
    // within the click itself.
    EXPECT_EQ(controller->state(), TimeCheckState::off());
    EXPECT_FALSE(window->line().isVisible());
    EXPECT_TRUE(window->checkButton().isDisabled());
    for (const QCheckBox* box : window->settings().serverBoxes())
        EXPECT_FALSE(box->isEnabled());
}

TEST(TimeCheckPanelProgram, checksTheNamedServerAndKeepsItsResultInTheNamedPreferences)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("panel.json"));
    LoopbackNtpResponder server(ahead(0, 1));
    QProcess program;
    program.start(QStringLiteral(TIMECHECK_PANEL_PATH),
                  {QStringLiteral("--server"), on(server), QStringLiteral("--preferences"), file});
    ASSERT_TRUE(program.waitForStarted());
    const bool saved = TestSupport::waitUntil(
        [&] {
            // The file is opened afresh on each try, because it does not exist until the program
            // has stored something; a failed open just means trying again.
            QFile stored(file);
            return stored.open(QIODevice::ReadOnly) && stored.readAll().contains("checkClock.lastResult");
        },
        checkTimeoutMs);
    // The panel would stay open, so the test ends it. kill() gives it no chance to save on exit,
    // which means the result must have been written while it was running.
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(saved) << program.readAllStandardError().toStdString();
    // Four requests are one check's worth, so the program made a single check of the named server.
    EXPECT_EQ(server.requestCount(), 4);
}

TEST(TimeCheckPanelProgram, refusesAServerThatIsNoServer)
{
    QProcess program;
    program.start(QStringLiteral(TIMECHECK_PANEL_PATH), {QStringLiteral("--server"), QStringLiteral("two words")});
    ASSERT_TRUE(program.waitForFinished(10000));
    // The name is refused while reading the options, so the program ends by itself and needs no
    // kill here.
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("'two words' is not HOST"));
}
