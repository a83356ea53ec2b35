/*
 * Tests an overlay that covers a window once per version string: it is claimed when a window is
 * first shown, fades in, waits, and leaves on time or on a dismissal. The fixture lends every
 * splash the same turn, scheduler and reduce-motion switch, so windows made by content() compete
 * for one showing, and a test plays a later start by replacing the turn. The wait runs on a clock
 * moved by hand, while the fades run in real time and are polled. The last tests use the view
 * alone, without the fixture, for its scaling, layout and painted pixels.
 */
#include "splash/SplashScreen.h"
#include "ManualWaitScheduler.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "appearance/AppearancePalettes.h"
#include "appearance/NamedColors.h"
#include "appearance/ReduceMotion.h"
#include "preferences/Preferences.h"
#include "product/SplashRecord.h"
#include "splash/SplashScreenView.h"
#include "splash/SplashTurn.h"
#include "widgets/TextStyles.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString version = QStringLiteral("1.4 (37)");

class ScriptedReduceMotion : public ReduceMotion {
public:
    bool on = false;
    bool isOn() const override { return on; }
};

// A clock window's content, 400 x 360, under the splash of one run of the application.
class SplashScreenTest : public testing::Test {
protected:
    // Declaration order matters: openPreferences() needs the folder, and the turn is built from
    // the preferences. Destruction runs the other way, so the folder goes last.
    QTemporaryDir folder;
    std::unique_ptr<Preferences> preferences = openPreferences();
    ManualWaitScheduler scheduler;
    ScriptedReduceMotion reduceMotion;
    std::unique_ptr<SplashTurn> turn = std::make_unique<SplashTurn>(*preferences, version);

    // Every call opens the same file afresh, so a second object sees only what an earlier one has
    // written to disk, as a restarted application would.
    std::unique_ptr<Preferences> openPreferences() const
    {
        return std::make_unique<Preferences>(folder.filePath(QStringLiteral("preferences.json")));
    }

    // The window owns its splash and comes back hidden, because it is showing the window that
    // takes the turn. The splash is built on whichever turn is current at the call.
    std::unique_ptr<QWidget> content()
    {
        auto window = std::make_unique<QWidget>();
        window->resize(400, 360);
        new SplashScreen(window.get(), *turn, QStringLiteral("Velmora"), std::nullopt, &reduceMotion, &scheduler);
        return window;
    }

    // The window must come from content(), which makes the splash its direct child; the search
    // goes no deeper.
    static SplashScreen& splashOf(const QWidget& window)
    {
        return *window.findChild<SplashScreen*>(QString(), Qt::FindDirectChildrenOnly);
    }

    static void show(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

TEST_F(SplashScreenTest, theFirstWindowShownTakesTheSplashAndRecordsItAtOnceWhileASecondShowsNone)
{
    const auto first = content();
    const auto second = content();
    // Until one of them is shown, either might take it.
    EXPECT_TRUE(splashOf(*first).splashIsShowing());
    EXPECT_TRUE(splashOf(*second).splashIsShowing());
    // Watching starts before the first window is shown, since that is the moment the second loses
    // its chance and must report it, exactly once.
    QSignalSpy secondChanged(&splashOf(*second), &SplashScreen::splashIsShowingChanged);

    show(*first);
    SplashScreenView* view = splashOf(*first).view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->geometry(), first->rect());
    EXPECT_EQ(preferences->string(SplashRecord::defaultsKey), version) << "written when shown, not when dismissed";
    EXPECT_FALSE(splashOf(*second).splashIsShowing());
    EXPECT_EQ(secondChanged.count(), 1);

    show(*second);
    EXPECT_EQ(splashOf(*second).view(), nullptr);
    EXPECT_FALSE(splashOf(*second).splashIsShowing());

    // The overlay follows the content's size.
    first->resize(500, 420);
    EXPECT_EQ(view->geometry(), first->rect());
}

TEST_F(SplashScreenTest, itFadesInThenLeavesAfterOnePointTwoSecondsOnTheContinuousClockAndFadesOut)
{
    const auto window = content();
    // An ordinary sibling of the splash, to ask isShowingIn() from a widget that is not part of
    // it.
    auto* inside = new QWidget(window.get());
    show(*window);
    // The single wait is already pending while the splash fades in, so the fade counts towards the
    // 1.2 seconds.
    EXPECT_EQ(scheduler.pendingDelays(), QList<double>{SplashScreen::showSeconds});

    // Translucent while it fades in, the content beneath is painted under it; fully in, it covers it.
    const SplashScreenView* shown = splashOf(*window).view();
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(shown->opacity(), 1);
    EXPECT_FALSE(shown->testAttribute(Qt::WA_OpaquePaintEvent));
    // Real time passes here but the scheduler's does not, so a slow fade cannot use up the wait.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return shown->opacity() == 1; }, 2000));
    EXPECT_TRUE(shown->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_DOUBLE_EQ(SplashScreen::showSeconds, 1.2);
    EXPECT_TRUE(SplashScreen::isShowingIn(inside));

    // The two steps fall on either side of the limit: 1.19 is short of 1.2, and 0.02 more makes
    // 1.21.
    scheduler.advance(1.19);
    EXPECT_TRUE(splashOf(*window).splashIsShowing());
    scheduler.advance(0.02);
    EXPECT_FALSE(splashOf(*window).splashIsShowing());
    EXPECT_FALSE(SplashScreen::isShowingIn(inside));

    // The fade-out lets clicks through to the content and then takes the splash away.
    const QPointer<SplashScreenView> view = splashOf(*window).view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The QPointer turns null when the view is deleted, so this waits for its removal and not
    // merely for it to become invisible.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view.isNull(); }, 2000));
}

TEST_F(SplashScreenTest, aClickOrTheAccessibleDefaultActionDismissesItAndEndsTheWait)
{
    // The click at (30, 40) lands left of the logo, which is 200 wide and starts at x 100 in a
    // window of 400, so the bare background has to take clicks too.
    const std::function<void(SplashScreenView*)> dismissals[] = {
        [](SplashScreenView* view) { QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 40)); },
        [](SplashScreenView* view) {
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(view);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->childCount(), 0) << "one element";
            const QString name = element->text(QAccessible::Name);
            EXPECT_TRUE(name.contains(QStringLiteral("Velmora"))) << name.toStdString();
            EXPECT_TRUE(name.contains(view->versionLine()));
            EXPECT_TRUE(name.contains(view->byline()));
            ASSERT_NE(element->actionInterface(), nullptr);
            // value(0) gives an empty string when there are no actions, so a missing action fails
            // the comparison instead of reading past the list.
            EXPECT_EQ(element->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
            element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        },
    };
    for (const auto& dismiss : dismissals) {
        // Showing the splash records its version, so each pass needs one not yet seen. The pointer
        // difference is the index in the array, giving "new build 0" and then "new build 1".
        turn = std::make_unique<SplashTurn>(*preferences, QStringLiteral("new build %1").arg(&dismiss - dismissals));
        const auto window = content();
        show(*window);
        ASSERT_NE(splashOf(*window).view(), nullptr);
        dismiss(splashOf(*window).view());
        EXPECT_FALSE(splashOf(*window).splashIsShowing());
        // The wait is cancelled, not left to run out on a splash already dismissed; the next pass
        // shares this scheduler and would inherit it.
        EXPECT_TRUE(scheduler.pendingDelays().isEmpty());
    }
}

TEST_F(SplashScreenTest, withReduceMotionItComesAndGoesWithoutFading)
{
    reduceMotion.on = true;
    const auto window = content();
    show(*window);
    const QPointer<SplashScreenView> view = splashOf(*window).view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->opacity(), 1) << "shown at once";
    splashOf(*window).dismiss();
    // Either end is accepted, deleted or merely hidden, but with no waiting in between, so a
    // fade-out would fail here.
    EXPECT_TRUE(view.isNull() || !view->isVisible());
}

TEST_F(SplashScreenTest, closingTheWindowEndsTheSplashForGood)
{
    const auto window = content();
    show(*window);
    // Closing only hides this window, as it is not set to delete itself, so the same splash can be
    // tested when the window is shown again.
    window->close();
    EXPECT_FALSE(splashOf(*window).splashIsShowing());
    EXPECT_TRUE(scheduler.pendingDelays().isEmpty());
    show(*window);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return splashOf(*window).view() == nullptr; }));
}

TEST_F(SplashScreenTest, theNextStartOfTheSameVersionShowsNoneAndAnUpdateShowsItAgain)
{
    {
        // The window is destroyed at the end of this block with its splash still up, neither
        // dismissed nor timed out.
        const auto window = content();
        show(*window);
        ASSERT_NE(splashOf(*window).view(), nullptr);
    }
    // Quitting while it shows still counts: the record is already on disk.
    turn.reset();
    // The turn was built on the old preferences, so it goes first. The new object is opened before
    // the assignment destroys the old one, so a record written only on destruction would be
    // missed.
    preferences = openPreferences();
    turn = std::make_unique<SplashTurn>(*preferences, version);
    const auto again = content();
    show(*again);
    EXPECT_EQ(splashOf(*again).view(), nullptr);
    EXPECT_FALSE(splashOf(*again).splashIsShowing());

    // Only the number in brackets differs from the recorded version, and that is enough to count
    // as an update.
    turn = std::make_unique<SplashTurn>(*preferences, QStringLiteral("1.4 (38)"));
    const auto updated = content();
    show(*updated);
    EXPECT_NE(splashOf(*updated).view(), nullptr);
}

TEST(SplashScreenView, scalesAsOnePieceToFitAndNeverGrows)
{
    struct Case {
        QSizeF available;
        double scale;
    };
    // The tighter side decides, against a full size of 360 x 340, and the result stays within 0
    // and 1: 300 x 170 gives 170 / 340 = 0.5 although the width would allow more, and 180 x 680
    // gives 180 / 360 = 0.5. An empty or negative side gives 0, not a negative scale.
    const Case cases[] = {
        {{360, 340}, 1.0}, {{1000, 900}, 1.0}, {{300, 170}, 0.5}, {{180, 680}, 0.5},
        {{720, 85}, 0.25}, {{0, 340}, 0.0},    {{-20, 100}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SplashScreenView::scale(c.available), c.scale)
            << c.available.width() << "x" << c.available.height();

    // A 300 x 170 window draws everything at half its design size, centred.
    const auto half = SplashScreenView::layout(QSizeF(300, 170));
    // Centred across, (300 - 100) / 2 = 100. The top is taken from the result itself, so this line
    // checks only the size and the horizontal place.
    EXPECT_EQ(half.logo, QRectF(100, half.logo.top(), 100, 100));
    EXPECT_DOUBLE_EQ(half.nameFont.pointSizeF(), TextStyles::system(12, QFont::Bold).pointSizeF());
    EXPECT_DOUBLE_EQ(half.versionFont.pointSizeF(), TextStyles::system(6.5).pointSizeF());
    EXPECT_DOUBLE_EQ(half.bylineFont.pointSizeF(), TextStyles::system(7.5, QFont::DemiBold).pointSizeF());
    EXPECT_DOUBLE_EQ(half.name.top() - half.logo.bottom(), 12);
    // The space above the logo equals the space below the byline; the tolerance absorbs rounding
    // in the sums.
    EXPECT_NEAR(half.logo.top(), 170 - half.byline.bottom(), 1e-9);
    const auto full = SplashScreenView::layout(QSizeF(800, 600));
    EXPECT_EQ(full.logo.size(), QSizeF(200, 200));
    EXPECT_DOUBLE_EQ(full.version.top() - full.name.bottom(), 6);
}

TEST(SplashScreenView, drawsOnItsOwnBackgroundInTheLightAndTheDarkLook)
{
    for (const auto& [name, palette] :
         {std::pair{"light", AppearancePalettes::light()}, std::pair{"dark", AppearancePalettes::dark()}}) {
        SplashScreenView view(QStringLiteral("Velmora"));
        view.setPalette(palette);
        view.resize(360, 340);
        const QImage image = view.grab().toImage();
        EXPECT_EQ(image.pixelColor(4, 4).rgb(), NamedColors::splashBackground(palette).rgb()) << name;
        // The logo's centre is drawn, not background.
        const auto pieces = SplashScreenView::layout(view.size());
        EXPECT_NE(image.pixelColor(pieces.logo.center().toPoint()).rgb(), NamedColors::splashBackground(palette).rgb())
            << name;
        EXPECT_FALSE(TestSupport::saveScreenshot(view, QStringLiteral("splash-%1").arg(QLatin1String(name))).isEmpty());
    }
}

TEST(SplashScreenView, inNightVisionEvenTheLogoIsRedOnBlack)
{
    const QPalette night = AppearancePalettes::nightVision();
    SplashScreenView view(QStringLiteral("Velmora"));
    view.setPalette(night);
    view.resize(360, 340);
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The highest green or blue value of any pixel, so a single stray white or blue one is enough
    // to exceed the limit.
    int brightestNonRed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            brightestNonRed =
                std::max({brightestNonRed, image.pixelColor(x, y).green(), image.pixelColor(x, y).blue()});
    EXPECT_LE(brightestNonRed, 0x30);
    const auto pieces = SplashScreenView::layout(view.size());
    // A wholly black picture would pass the limit above, so the logo must also differ from the
    // background.
    EXPECT_NE(image.pixelColor(pieces.logo.center().toPoint()).rgb(), NamedColors::splashBackground(night).rgb())
        << "the logo is still drawn";
    EXPECT_FALSE(TestSupport::saveScreenshot(view, QStringLiteral("splash-night-vision")).isEmpty());
}
