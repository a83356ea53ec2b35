/*
 * Checks the texts, menu items and icons behind the About panel. The acknowledgements are tested
 * as Markdown source, for links and host names, and as a parsed document, for the bold headings;
 * the Spanish text is then held against the English one. The menu test follows a click through to
 * the open panel. The icon tests sample single pixels, so they prove shape and transparency
 * without a reference picture.
 */
#include "WindowProbe.h"
#include "about/AboutMenuItems.h"
#include "about/AboutPanel.h"
#include "about/Acknowledgements.h"
#include "about/ApplicationIcon.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace {

// The link targets of a Markdown text, sorted.
QStringList links(const QString& markdown)
{
    QStringList found;
    // Captures what stands between "](" and the next ")", so "[a](b)" gives "b". A target holding
    // a space or a closing bracket would not be found whole.
    static const QRegularExpression link(QStringLiteral(R"(\]\(([^)\s]+)\))"));
    for (auto it = link.globalMatch(markdown); it.hasNext();)
        found << it.next().captured(1);
    // Sorting lets two languages be compared even when their sentences name the sources in a
    // different order. Duplicates stay in, so a link dropped once is noticed too.
    found.sort();
    return found;
}

} // namespace

TEST(Acknowledgements, threeParagraphsWithBoldHeadingsLinkTheSourcesAndNameEveryTimeServer)
{
    const QString markdown = Acknowledgements::markdown();
    QTextDocument document;
    document.setMarkdown(markdown);
    QStringList headings;
    // Each block is one paragraph, and its first fragment runs until the character format changes.
    // With a bold heading at the start, that fragment is exactly the heading's text.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextFragment first = block.begin().fragment();
        EXPECT_GE(first.charFormat().fontWeight(), QFont::Bold) << first.text().toStdString();
        headings << first.text();
    }
    EXPECT_EQ(headings,
              (QStringList{QStringLiteral("Sidereal time."), QStringLiteral("Apparent sidereal time."),
                           QStringLiteral("Time check.")}));

    const QStringList targets = links(markdown);
    for (const char* source :
         {"adsabs.harvard.edu/abs/1982A%26A...105..359A", "openlibrary.org/isbn/9780943396613", "aa.usno.navy.mil",
          "www.apple.com", "www.nist.gov", "www.cloudflare.com", "www.rfc-editor.org/rfc/rfc4330"})
        EXPECT_TRUE(targets.join(u' ').contains(QLatin1String(source))) << source;
    for (const QString& target : targets)
        EXPECT_TRUE(target.startsWith(QStringLiteral("https://"))) << target.toStdString();
    // The hosts come from the list the time check itself uses, so a server added there without a
    // mention in the text fails here.
    for (const QString& host : TimeCheck::servers)
        EXPECT_TRUE(markdown.contains(host)) << host.toStdString();
}

TEST(Acknowledgements, theSpanishTextKeepsEveryLinkAndHostName)
{
    const QString english = Acknowledgements::markdown();
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    // The text is looked up at the time of the call, so the translator has to be installed around
    // this one call. It is removed before the comparisons, which work on the two stored strings.
    QCoreApplication::installTranslator(&spanish);
    const QString translated = Acknowledgements::markdown();
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_NE(translated, english);
    EXPECT_TRUE(translated.startsWith(QStringLiteral("**Hora sideral.**")));
    EXPECT_EQ(links(translated), links(english));
    for (const QString& host : TimeCheck::servers)
        EXPECT_TRUE(translated.contains(host)) << host.toStdString();
}

TEST(AboutMenuItems, placesAboutQtThenAboutVelmoraWhoseChoiceOpensThePanelWithTheAcknowledgements)
{
    AboutMenuItems items;
    QMenu help;
    // An item already in the menu gives the divider something to separate.
    help.addAction(QStringLiteral("Check for Updates…"));
    items.place(&help);
    EXPECT_EQ(WindowProbe::texts(&help),
              (QStringList{QStringLiteral("Check for Updates…"), QStringLiteral("---"), QStringLiteral("About Qt"),
                           QStringLiteral("About Velmora")}));
    // On macOS Qt uses these roles to move the items into the application menu, whatever their
    // titles say.
    EXPECT_EQ(items.aboutQt()->menuRole(), QAction::AboutQtRole);
    EXPECT_EQ(items.about()->menuRole(), QAction::AboutRole);

    items.about()->trigger();
    QWidget* panel = AboutPanel::window();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    const auto* acknowledgements = panel->findChild<QLabel*>(QStringLiteral("acknowledgements"));
    ASSERT_NE(acknowledgements, nullptr);
    EXPECT_TRUE(acknowledgements->text().contains(QStringLiteral("Aoki et al.")));
    // The test destroys the panel itself, so that no open window is left for the tests that
    // follow.
    delete panel;
}

TEST(ApplicationIcon, isCompiledInAndDrawsFromSixteenToFiveHundredTwelvePixels)
{
    const QIcon icon = ApplicationIcon::icon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 64, 512}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        // The size must be right before single pixels are read, because the sample points are
        // computed from the requested side.
        ASSERT_EQ(image.size(), QSize(side, side));
        // Opaque dial in the middle, transparent beyond the ring's corner.
        EXPECT_EQ(image.pixelColor(side / 2, side / 3).alpha(), 255) << side;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << side;
    }
}

TEST(ApplicationIcon, theWindowsIconComesDrawnInTheSizesWindowManagersAreGiven)
{
    const QIcon icon = ApplicationIcon::windowIcon();
    // The comparison covers the order as well, from smallest to largest.
    const QList<QSize> sides{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    EXPECT_EQ(icon.availableSizes(), sides);
    for (const QSize& side : sides) {
        const QImage image = icon.pixmap(side).toImage();
        ASSERT_EQ(image.size(), side);
        EXPECT_EQ(image.pixelColor(side.width() / 2, side.height() / 3).alpha(), 255) << side.width();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << side.width();
    }
    // Between two of them: the larger one, scaled down.
    const QImage between = icon.pixmap(QSize(24, 24)).toImage();
    ASSERT_EQ(between.size(), QSize(24, 24));
    // Half of 24 across and a third of 24 down is the same point of the dial as in the loop above.
    EXPECT_EQ(between.pixelColor(12, 8).alpha(), 255);
}
