/*
 * Drives the About panel as a user would, through its menu action, keys, mouse and links, and
 * checks the texts, size, focus and colours of the widgets that result. AboutPanel::window() hands
 * out one shared panel, so the fixture sets a version and build before each test and deletes the
 * panel afterwards. Tests that send input or measure geometry first show the panel and wait until
 * its window is exposed or active. Widgets are mostly looked up by object name, so renaming one in
 * the panel breaks the lookups here.
 */
#include "about/AboutPanel.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "about/AboutCommand.h"
#include "about/AboutPanelView.h"
#include "appearance/AppearancePalettes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Bold text and one link, so rendering can be told from source: shown as "Sidereal time after
// Meeus.", with the address left only in the label's href.
const QString acknowledgements = QStringLiteral("**Sidereal time** after [Meeus](https://example.org/meeus).");

// Receives the addresses the panel opens instead of a browser.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    // Kept as a list and compared whole, so a click that opened the same address twice would fail
    // too.
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this by its name, "open", through the meta-object. That is why it
    // must be a slot, why the class needs Q_OBJECT, and why the moc output is included at the end.
    void open(const QUrl& url) { urls.append(url); }
};

// The panel is one per process: every test starts without it and leaves none behind.
class AboutPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Together with the build below this yields the "Version 1.4 (37)" that the tests expect.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.4"));
        // Qt has no setter for a build number, so it travels as a dynamic property of the
        // application object.
        qApp->setProperty("applicationBuild", QStringLiteral("37"));
    }

    void TearDown() override
    {
        // Tests that call only the static functions never create a panel; deleting the null
        // pointer then does nothing.
        delete AboutPanel::window();
        QCoreApplication::setApplicationVersion(QString());
        // An invalid QVariant removes the dynamic property instead of leaving an empty one behind.
        qApp->setProperty("applicationBuild", QVariant());
    }

    // Gives null without a panel, so it can be polled. The view is looked up afresh on each call,
    // because a pointer kept from before a second show() might no longer be the current view.
    static AboutPanelView* view()
    {
        return AboutPanel::window() ? AboutPanel::window()->findChild<AboutPanelView*>() : nullptr;
    }

    static QString text(const char* name)
    {
        const auto* label = view()->findChild<QLabel*>(QLatin1String(name));
        if (!label)
            return QStringLiteral("<none>");
        // Only labels set to rich text go through a document, which strips the markup; others are
        // returned character for character.
        if (label->textFormat() != Qt::RichText)
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }

    // Counts visible panels only: each match adds 1, so a panel that is closed but still alive
    // adds 0.
    static int panels()
    {
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            count += widget->objectName() == QLatin1String("AboutPanel") && widget->isVisible();
        return count;
    }
};

} // namespace

TEST_F(AboutPanelTest, theLinesComeFromTheVersionsAndTheTablesInTheLanguageAskedFor)
{
    const QString copyright = QStringLiteral("© 2026 [Tarnwick](%1)").arg(AboutPanel::groupURL().toString());
    EXPECT_EQ(
        AboutPanel::lines(QStringLiteral("Velmora"), QLocale(QLocale::English)),
        (AboutPanel::Lines{QStringLiteral("Velmora"), QStringLiteral("Version 1.4 (37)"),
                           QStringLiteral("TarnwickLib 1.10 (24)"), QStringLiteral("Acknowledgements"), copyright}));
    // A regional locale, Mexican Spanish, gets the Spanish texts as well.
    EXPECT_EQ(
        AboutPanel::lines(QStringLiteral("Velmora"), QLocale(QLocale::Spanish, QLocale::Mexico)),
        (AboutPanel::Lines{QStringLiteral("Velmora"), QStringLiteral("Versión 1.4 (37)"),
                           QStringLiteral("TarnwickLib 1.10 (24)"), QStringLiteral("Agradecimientos"), copyright}));
    EXPECT_EQ(AboutPanel::title(QStringLiteral("Velmora"), QLocale(QLocale::Spanish)),
              QStringLiteral("Acerca de Velmora"));
    EXPECT_EQ(AboutPanel::groupURL().toString(), QStringLiteral("https://tarnwick.net/apps/index.html"));
}

TEST_F(AboutPanelTest, choosingAboutTwiceShowsOnePanelBroughtForwardWithNewContent)
{
    AboutCommand command(QStringLiteral("Velmora"), acknowledgements);
    EXPECT_EQ(command.action()->text(), QStringLiteral("About Velmora"));
    EXPECT_EQ(command.action()->menuRole(), QAction::AboutRole);
    command.action()->trigger();
    QWidget* panel = AboutPanel::window();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("About Velmora"));
    EXPECT_EQ(panel->width(), 284);
    EXPECT_TRUE(panel->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(panel->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(panel->windowFlags() & Qt::WindowFullscreenButtonHint);
    // Both centres are rounded to whole pixels, so a total distance of one pixel over the two axes
    // still counts as centred.
    const QRect screen = panel->screen()->availableGeometry();
    EXPECT_LE((panel->geometry().center() - screen.center()).manhattanLength(), 1) << "centred";

    // Another window in front, the panel closed: choosing About again brings the same panel back.
    panel->close();
    // With another window active, waiting for the panel to become active proves that show()
    // brought it forward.
    QWidget other;
    other.show();
    other.activateWindow();
    // Name, thanks, dedication and language all change at once, so any part left over from the
    // first showing is caught below.
    AboutPanel::show(QStringLiteral("Brisolet"), QStringLiteral("Other thanks"), QStringLiteral("For Ada"),
                     QLocale(QLocale::Spanish));
    // The same pointer is expected, so closing may only hide the panel, not delete it.
    EXPECT_EQ(AboutPanel::window(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panels(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
    EXPECT_TRUE(TestSupport::waitUntil([] { return view() && view()->lines().appName == QStringLiteral("Brisolet"); }));
    EXPECT_EQ(text("appName"), QStringLiteral("Brisolet"));
    EXPECT_EQ(text("appVersion"), QStringLiteral("Versión 1.4 (37)"));
    EXPECT_EQ(text("dedication"), QStringLiteral("For Ada"));
    EXPECT_EQ(text("acknowledgements").trimmed(), QStringLiteral("Other thanks"));
    // A view that was replaced has to be gone from the panel's children, not merely hidden.
    EXPECT_EQ(panel->findChildren<AboutPanelView*>().size(), 1);
    EXPECT_EQ(panel->height(), view()->sizeHint().height()) << "sized to the new content, the dedication included";
}

TEST_F(AboutPanelTest, escapeOrTheCloseKeysCloseThePanelWhereverTheFocusIs)
{
    // The panel is shown anew for each key, because the round before closed it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        AboutPanel::show(QStringLiteral("Velmora"), acknowledgements);
        QWidget* panel = AboutPanel::window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        auto* scrolling = view()->findChild<QScrollArea*>();
        ASSERT_NE(scrolling, nullptr);
        // Focus is placed explicitly, so the outcome does not depend on where it lands when the
        // panel opens.
        scrolling->setFocus();
        QTest::keySequence(panel, keys);
        EXPECT_FALSE(panel->isVisible()) << keys.toString().toStdString();
    }
}

TEST_F(AboutPanelTest, tabVisitsEveryLinkAndControlAndComesRoundWithoutBeingHeldAnywhere)
{
    // Three links in one label: the label keeps the focus while Tab steps from link to link.
    const QString linked = QStringLiteral("**Time check** with [Apple](https://example.org/a), "
                                          "[NIST](https://example.org/n) and [Cloudflare](https://example.org/c).");
    AboutPanel::show(QStringLiteral("Velmora"), linked, std::nullopt, QLocale(QLocale::English));
    QWidget* panel = AboutPanel::window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    // Tab many more times than there are stops: every focusable widget is reached and none holds
    // Tab for more turns than it has links.
    QList<QWidget*> visited;
    int longestStay = 0;
    int stay = 0;
    QWidget* previous = nullptr;
    for (int i = 0; i < 40; ++i) {
        // Without an active window there is no focus widget, hence the wait above. It is read
        // before the key is sent, so the first stop counts too.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Counts turns in a row on one widget: focus going A, B, B, B, C gives 1, 1, 2, 3, 1 and a
        // longest stay of 3.
        stay = focused == previous ? stay + 1 : 1;
        longestStay = std::max(longestStay, stay);
        if (!visited.contains(focused))
            visited.append(focused);
        previous = focused;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QStringList names;
    // Widgets without an object name appear under their class name, to keep the failure message
    // readable.
    for (const QWidget* widget : visited)
        names << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                 : widget->objectName());
    EXPECT_TRUE(names.contains(QStringLiteral("authorLink"))) << names.join(u' ').toStdString();
    // Three links allow three turns on the label, with one turn to spare.
    EXPECT_LE(longestStay, 4) << names.join(u' ').toStdString();
}

TEST_F(AboutPanelTest, showsTheLinesTheScrollingAcknowledgementsAndTheMakersLogoAsALink)
{
    AboutPanel::show(QStringLiteral("Velmora"), acknowledgements, std::nullopt, QLocale(QLocale::English));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(text("appName"), QStringLiteral("Velmora"));
    EXPECT_EQ(text("appVersion"), QStringLiteral("Version 1.4 (37)"));
    EXPECT_EQ(text("libraryVersion"), QStringLiteral("TarnwickLib 1.10 (24)"));
    EXPECT_EQ(text("heading"), QStringLiteral("Acknowledgements"));
    // Without a dedication the label must be absent, not just empty.
    EXPECT_EQ(text("dedication"), QStringLiteral("<none>"));
    EXPECT_EQ(text("acknowledgements").trimmed(), QStringLiteral("Sidereal time after Meeus."));
    // The visible text hides the address, so the label's own markup is searched for it.
    EXPECT_TRUE(view()
                    ->findChild<QLabel*>(QStringLiteral("acknowledgements"))
                    ->text()
                    .contains(QStringLiteral("href=\"https://example.org/meeus\"")));
    EXPECT_EQ(text("copyright").trimmed(), QStringLiteral("© 2026 Tarnwick"));

    const auto* box = view()->findChild<QScrollArea*>(QStringLiteral("acknowledgementsBox"));
    ASSERT_NE(box, nullptr);
    // The thanks here are one short sentence, so neither the height nor the scroll bar can come
    // from the content.
    EXPECT_EQ(box->height(), 190);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    OpenedLinks opened;
    // The handler holds for the whole process, so it is removed right after the click. That is
    // early enough because click() runs the connected slots before it returns.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    view()->findChild<QToolButton*>(QStringLiteral("authorLink"))->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(opened.urls, QList<QUrl>{AboutPanel::authorURL()});
}

TEST_F(AboutPanelTest, acknowledgementsThatAreNotMarkdownAreShownAsWritten)
{
    // A control character and an unclosed bold mark. The comparison below is exact, without
    // trimming, so both must survive.
    const QString broken = QStringLiteral("Thanks \u0001to **everyone");
    AboutPanel::show(QStringLiteral("Velmora"), broken);
    EXPECT_EQ(text("acknowledgements"), broken);
}

TEST_F(AboutPanelTest, draggingTheBackgroundMovesThePanel)
{
    AboutPanel::show(QStringLiteral("Velmora"), acknowledgements);
    QWidget* panel = AboutPanel::window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    const QPoint start = panel->pos();
    const QPoint grip(4, 4); // background, beside the icon
    // Sends one mouse event at a point in the panel's coordinates. A move names no button as its
    // cause, only those held down. The global position is worked out at sending time, so it
    // follows the panel once that has moved.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, panel->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        // childAt() is null where no child lies; the panel itself then gets the event.
        QApplication::sendEvent(panel->childAt(at) ? panel->childAt(at) : panel, &event);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // Press at (4, 4) and move to (34, 24) lie (30, 20) apart on the screen, which is how far the
    // panel must travel.
    send(QEvent::MouseMove, grip + QPoint(30, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::NoButton);
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));
}

TEST_F(AboutPanelTest, looksRightInTheLightAndTheDarkLook)
{
    for (const auto& [name, palette] :
         {std::pair{"light", AppearancePalettes::light()}, std::pair{"dark", AppearancePalettes::dark()}}) {
        // The palette belongs to the whole application, so it is put back at the end of each
        // round.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        // The second round reuses the panel of the first, so it also has to turn from light to
        // dark.
        AboutPanel::show(QStringLiteral("Velmora"), acknowledgements, std::nullopt, QLocale(QLocale::English));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutPanel::window()));
        // Widgets take the new palette through the event loop, so it has to run before the panel
        // is grabbed.
        QCoreApplication::processEvents();
        // A pixel near the corner shows bare background, clear of any text or icon.
        EXPECT_EQ(AboutPanel::window()->grab().toImage().pixelColor(2, 2).rgb(), palette.color(QPalette::Window).rgb());
        EXPECT_FALSE(
            TestSupport::saveScreenshot(*AboutPanel::window(), QStringLiteral("about-%1").arg(QLatin1String(name)))
                .isEmpty());
        QApplication::setPalette(before);
    }
}

#include "AboutPanelTest.moc"
