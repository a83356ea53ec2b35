// Markdown texts of the family's small windows (acknowledgements, copyright, privacy summary) turned
// into rich text for a label, with the text itself shown plainly when it cannot be read as Markdown.
#pragma once

#include <QtCore/QString>

class QColor;

namespace AcknowledgementsText {

// Full Markdown (CommonMark with GitHub's tables and strike-through; raw HTML is shown as text,
// never interpreted) as HTML for a rich-text QLabel or QTextBrowser. Paragraphs reflow.
QString inlineText(const QString& markdown);

// Only the inline syntax (emphasis, code spans, links) is read: every line break, blank line and
// run of spaces stays where it was written, and "# ", "- " or "1. " at a line's start are text.
QString attributed(const QString& markdown);

// attributed(), with the emphasised runs (bold or italic) drawn in `emphasis`.
QString styled(const QString& markdown, const QColor& emphasis);

} // namespace AcknowledgementsText
