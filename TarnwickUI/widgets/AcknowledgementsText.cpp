#include "widgets/AcknowledgementsText.h"

#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <optional>

namespace {

constexpr auto markdownFeatures =
    QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML);

// Text that no Markdown reading can stand for: control characters other than line breaks and tabs,
// or a lone half of a surrogate pair (the text was cut or mis-decoded).
bool isReadable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        } else if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t' && c != u'\r') {
            return false;
        }
    }
    return true;
}

QString plainHtml(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The document for `markdown`, or none when the text cannot be read as Markdown (or the reading
// lost all of its words, which only happens with input Markdown does not describe).
std::optional<QString> parsed(const QString& markdown, const QColor* emphasis)
{
    if (!isReadable(markdown))
        return std::nullopt;
    QTextDocument document;
    document.setMarkdown(markdown, markdownFeatures);
    if (document.toPlainText().trimmed().isEmpty() && !markdown.trimmed().isEmpty())
        return std::nullopt;
    if (emphasis) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (format.fontWeight() < QFont::DemiBold && !format.fontItalic())
                    continue;
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                QTextCharFormat coloured;
                coloured.setForeground(*emphasis);
                cursor.mergeCharFormat(coloured);
            }
        }
    }
    return document.toHtml();
}

// Whether `rest` (a line without its indent) would open a block: a heading, quote, list item,
// rule, fence or table row. Emphasis such as "**Heading**" stays as it is.
bool opensABlock(const QString& rest)
{
    if (rest.isEmpty())
        return false;
    const QChar first = rest.at(0);
    const bool spaceAfter = rest.size() == 1 || rest.at(1) == u' ' || rest.at(1) == u'\t';
    if (first == u'>' || first == u'|' || (first == u'#' && (spaceAfter || rest.at(1) == u'#')))
        return true;
    if ((first == u'-' || first == u'*' || first == u'+') && spaceAfter)
        return true;
    if (rest.startsWith(QStringLiteral("```")) || rest.startsWith(QStringLiteral("~~~")))
        return true;
    // Rules and the underlines of headings: a line of one of these marks, perhaps spaced.
    if (first == u'-' || first == u'*' || first == u'_' || first == u'=') {
        const QString marks = QString(rest).remove(u' ');
        return marks.count(first) == marks.size();
    }
    return false;
}

// Markdown whose block syntax is switched off: indents and repeated spaces become no-break spaces,
// a block marker at a line's start is escaped, and every line ends in a hard line break.
QString inlineOnly(const QString& markdown)
{
    QStringList lines = markdown.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype indent = 0;
        while (indent < line.size() && (line.at(indent) == u' ' || line.at(indent) == u'\t'))
            ++indent;
        QString rest = line.mid(indent);
        qsizetype digits = 0;
        while (digits < rest.size() && rest.at(digits).isDigit())
            ++digits;
        if (digits > 0 && digits < rest.size() && (rest.at(digits) == u'.' || rest.at(digits) == u')'))
            rest.insert(digits, u'\\');
        else if (opensABlock(rest))
            rest.prepend(u'\\');
        for (qsizetype i = 1; i < rest.size(); ++i) {
            if (rest.at(i) == u' ' && rest.at(i - 1) == u' ')
                rest[i - 1] = QChar::Nbsp;
        }
        line = QString(indent, QChar::Nbsp) + rest;
        if (line.isEmpty())
            line = QStringLiteral("&nbsp;");
    }
    return lines.join(QStringLiteral("\\\n"));
}

} // namespace

namespace AcknowledgementsText {

QString inlineText(const QString& markdown)
{
    return parsed(markdown, nullptr).value_or(plainHtml(markdown));
}

QString attributed(const QString& markdown)
{
    return parsed(inlineOnly(markdown), nullptr).value_or(plainHtml(markdown));
}

QString styled(const QString& markdown, const QColor& emphasis)
{
    return parsed(inlineOnly(markdown), &emphasis).value_or(plainHtml(markdown));
}

} // namespace AcknowledgementsText
