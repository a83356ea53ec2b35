/*
 * Shows two word-wrapped paragraphs converted from markdown: the application's summary, and a text
 * with its policy's address filled in. Each label carries its markdown source as a property, which
 * lets changeEvent() convert it again without another string lookup.
 */
#include "help/PrivacySummaryView.h"

#include "help/TextSize.h"
#include "strings/UIStrings.h"
#include "widgets/AcknowledgementsText.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int paragraphSpacing = 12;
constexpr qreal textPixels = 13;
// Written by markdownLabel() and read by changeEvent(); under differing names the reader would get
// an empty string.
const char* const markdownProperty = "markdown";

QLabel* markdownLabel(const QString& markdown, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // Kept because the label's own text is the converted form, from which the markdown cannot be
    // read back.
    label->setProperty(markdownProperty, markdown);
    label->setText(AcknowledgementsText::inlineText(markdown));
    label->setWordWrap(true);
    label->setFont(TextSize::scaledFont(textPixels));
    // The label opens a clicked link itself, so no linkActivated handler is needed.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

} // namespace

PrivacySummaryView::PrivacySummaryView(TarnwickSite::App app, const std::optional<QLocale>& locale, QWidget* parent)
    : QWidget(parent)
    , m_summary(markdownLabel(UIStrings::text(TarnwickSite::privacyKey(app), locale), this))
    , m_more(markdownLabel(UIStrings::text(QStringLiteral("privacy.more"), locale)
                               .arg(TarnwickSite::privacyPolicy(app).toString(QUrl::FullyEncoded)),
                           this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(paragraphSpacing);
    column->addWidget(m_summary);
    column->addWidget(m_more);
}

void PrivacySummaryView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Rich text takes the link colour when it is set: a new look needs the text anew.
    if (event->type() == QEvent::PaletteChange) {
        for (QLabel* label : {m_summary, m_more})
            label->setText(AcknowledgementsText::inlineText(label->property(markdownProperty).toString()));
    }
}
