/*
 * Checks the HTML that AcknowledgementsText makes from Markdown mostly by loading it into a
 * QTextDocument and asking what a reader would get, rather than by comparing tags. seen() gives
 * the text and isBold() the weight and colour of one run of it. The tests pass short texts through
 * inlineText, which is expected to reflow lines and build lists, attributed, which is expected to
 * keep lines and spaces, or styled, which colours the emphasis.
 */
#include "widgets/AcknowledgementsText.h"

#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

namespace {

// What a reader sees of the rich text: its characters, with line breaks as "\n".
QString seen(const QString& html)
{
    // A line break inside a block and the start of a new block both end up as "\n", so
    // expectations on this text cannot tell them apart.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
}

// Whether the words `words` are drawn bold (and, when given, in `colour`).
bool isBold(const QString& html, const QString& words, const QColor& colour = {})
{
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment is a run of characters in one format, so `words` must be the whole run,
            // spaces included: after a bold "Time check" the plain run is " with NTP", with its
            // leading space.
            if (fragment.text() != words)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            return format.fontWeight() >= QFont::DemiBold
                && (!colour.isValid() || format.foreground().color() == colour);
        }
    }
    return false;
}

} // namespace

TEST(AcknowledgementsText, inlineReadsFullMarkdownAndReflowsParagraphs)
{
    const QString html = AcknowledgementsText::inlineText(
        QStringLiteral("**Sidereal time** uses\nthe IAU 1982 expression ([paper](https://example.org/gmst)).\n\n"
                       "- one\n- two"));
    EXPECT_TRUE(isBold(html, QStringLiteral("Sidereal time")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://example.org/gmst\"")));
    EXPECT_TRUE(seen(html).startsWith(QStringLiteral("Sidereal time uses the IAU 1982 expression (paper).")));
    EXPECT_FALSE(seen(html).contains(QStringLiteral("- one"))) << "a list, not text";
}

TEST(AcknowledgementsText, attributedKeepsLinesSpacesAndBlockMarksAsWritten)
{
    const QString markdown = QStringLiteral("**Heading**\nfirst  line\n\n# not a heading\n1. not a list\n  indented");
    const QString html = AcknowledgementsText::attributed(markdown);
    // The empty source line is expected to hold one space, hence "\n \n" where the Markdown had
    // "\n\n".
    EXPECT_EQ(seen(html), QStringLiteral("Heading\nfirst  line\n \n# not a heading\n1. not a list\n  indented"));
    EXPECT_TRUE(isBold(html, QStringLiteral("Heading")));
}

TEST(AcknowledgementsText, styledColoursOnlyTheEmphasis)
{
    const QColor emphasis(0x20, 0x60, 0xc0);
    const QString html = AcknowledgementsText::styled(QStringLiteral("**Time check** with NTP"), emphasis);
    EXPECT_TRUE(isBold(html, QStringLiteral("Time check"), emphasis));
    EXPECT_FALSE(isBold(html, QStringLiteral(" with NTP")));
}

TEST(AcknowledgementsText, rawHtmlIsNeverInterpreted)
{
    EXPECT_EQ(seen(AcknowledgementsText::inlineText(QStringLiteral("a <b>b</b> <img src=x>"))),
              QStringLiteral("a <b>b</b> <img src=x>"));
}

TEST(AcknowledgementsText, textThatIsNotMarkdownIsShownPlainly)
{
    // Half of a surrogate pair, which is not valid Unicode by itself; the other text holds a
    // control character. For both, the asterisks must survive, showing that the text was not
    // parsed as Markdown.
    const QString cut = QStringLiteral("**bold** ") + QChar(0xD800);
    const QString control = QStringLiteral("**bold**\x01 text");
    for (const QString& text : {cut, control}) {
        for (const QString& html : {AcknowledgementsText::inlineText(text), AcknowledgementsText::attributed(text)})
            EXPECT_TRUE(seen(html).startsWith(QStringLiteral("**bold**"))) << html.toStdString();
    }
}
