/*
 * Builds the help content once and restyles it as often as the text size changes. Construction
 * records the labels with their unscaled sizes, and the rows with their layouts and symbol names;
 * applyTextSize then walks both lists to set fonts, symbols and row direction. Texts are fixed
 * after construction, so a font change needs no rebuilding.
 */
#include "help/ToolbarHelpView.h"

#include "help/TextSize.h"
#include "strings/UIStrings.h"
#include "widgets/Symbols.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace {

constexpr int groupSpacing = 14;
constexpr int lineSpacing = 2;
constexpr int besideSpacing = 12;
constexpr int belowSpacing = 6;
constexpr int margin = 20;
constexpr qreal headingPixels = 17;
constexpr qreal textPixels = 13;
constexpr qreal symbolPixels = 16;
constexpr QSize symbolFrame(36, 28);

// Plain text shows characters such as "<" literally, and leading alignment follows the layout
// direction in right-to-left languages.
QLabel* wrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    return label;
}

} // namespace

ToolbarHelpView::ToolbarHelpView(const QList<ToolbarHelpItem>& items, const QList<ToolbarHelpNote>& notes,
                                 const std::optional<QLocale>& locale, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(groupSpacing);

    // Adds a bold title over its text and records both labels. Fonts are not set here; a label
    // left out of the list would miss the text size.
    auto addLines = [this](QVBoxLayout* lines, const QString& title, qreal titlePixels, const QString& detail) {
        lines->setSpacing(lineSpacing);
        QLabel* heading = wrappingLabel(title, this);
        QLabel* text = wrappingLabel(detail, this);
        lines->addWidget(heading);
        lines->addWidget(text);
        m_texts.append({heading, titlePixels, true});
        m_texts.append({text, textPixels, false});
    };

    auto* header = new QVBoxLayout;
    addLines(header, UIStrings::text(QStringLiteral("help.toolbar.heading"), locale), headingPixels,
             UIStrings::text(QStringLiteral("help.toolbar.intro"), locale));
    column->addLayout(header);

    for (const ToolbarHelpItem& item : items) {
        auto* row = new QWidget(this);
        row->setObjectName(item.id);
        // One element for assistive technology: the button's name, then what it does.
        row->setAccessibleName(item.title);
        row->setAccessibleDescription(item.detail);
        auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* symbol = new QLabel(row);
        symbol->setAlignment(Qt::AlignCenter);
        symbol->setAccessibleName(QString());
        layout->addWidget(symbol, 0, Qt::AlignLeading | Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        addLines(lines, item.title, textPixels, item.detail);
        // The two labels were created as children of the view; joining the row's layout makes them
        // children of the row.
        layout->addLayout(lines, 1);
        column->addWidget(row);
        m_rows.append({layout, symbol, item.symbol});
    }

    for (const ToolbarHelpNote& note : notes) {
        auto* block = new QVBoxLayout;
        addLines(block, note.title, textPixels, note.detail);
        column->addLayout(block);
    }
    // The stretch takes up spare height, so short content stays at the top instead of spreading
    // out.
    column->addStretch(1);
    // This has to come last, since it styles what the lists hold by now.
    applyTextSize();
}

bool ToolbarHelpView::event(QEvent* event)
{
    // The labels carry fonts of their own and would not follow the application font by themselves.
    // The event still goes on to the base class.
    if (event->type() == QEvent::ApplicationFontChange)
        applyTextSize();
    return QWidget::event(event);
}

void ToolbarHelpView::applyTextSize()
{
    const qreal scale = TextSize::scale();
    m_stacked = TextSize::isAccessibilitySize(scale);
    for (const auto& [label, pixels, bold] : std::as_const(m_texts))
        label->setFont(TextSize::scaledFont(pixels, bold ? QFont::Bold : QFont::Normal));
    // At a scale of 1.5 the frame grows from 36 by 28 to 54 by 42 and the symbol from 16 to 24,
    // and the rows stack. At 1.2 rounding gives 43 by 34 and 19, with the text still beside the
    // symbol.
    const QSize frame = (QSizeF(symbolFrame) * scale).toSize();
    const int symbolSize = qRound(symbolPixels * scale);
    for (const Row& row : std::as_const(m_rows)) {
        // One frame size for all symbols lines up the texts of unstacked rows, whatever the
        // symbols' own widths.
        row.symbol->setFixedSize(frame);
        row.symbol->setPixmap(Symbols::icon(row.symbolName).pixmap(QSize(symbolSize, symbolSize)));
        row.layout->setDirection(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        row.layout->setSpacing(m_stacked ? belowSpacing : besideSpacing);
    }
}
