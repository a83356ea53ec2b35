/*
 * Lays out one row and turns the user's input into signals, leaving every decision to the
 * receiver, which can read the row's id. The constructor adds texts, badges and buttons in that
 * order and records the buttons for the width calculation. A press does not select the row by
 * itself: selection comes from outside through setSelected(), which swaps the palette.
 */
#include "recents/RecentsRowView.h"

#include "recents/DefaultBadge.h"
#include "recents/InUseBadge.h"
#include "widgets/ElidingLabel.h"
#include "widgets/SymbolButton.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

RecentsRowView::RecentsRowView(const RecentsRow& row, RecentsSubtitleStyle style, const RecentsWording& wording,
                               bool canEdit, QWidget* parent)
    : QWidget(parent)
    , m_id(row.id)
{
    setAutoFillBackground(false);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 4, 4, 4);
    line->setSpacing(6);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // A long name gives way (elided, whole in its tooltip) so the badges and buttons stay visible.
    auto* title = new ElidingLabel(row.title, this);
    title->setObjectName(QStringLiteral("title"));
    texts->addWidget(title);
    auto* subtitle = new ElidingLabel(row.subtitle, this);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    subtitle->setFont(subtitleFont(style));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(subtitle);
    // Only the texts have a stretch factor, so they take the spare width and push badges and
    // buttons to the trailing edge.
    line->addLayout(texts, 1);

    if (row.isInUse)
        line->addWidget(new InUseBadge(wording.locale, this));
    if (row.isDefault)
        line->addWidget(new DefaultBadge(wording.locale, this));
    // Each click is wired straight to one of the row's own signals, passed in as a member pointer.
    const auto addButton = [&](const QString& symbol, const QString& help, void (RecentsRowView::*signal)()) {
        auto* button = new SymbolButton(symbol, help, this);
        connect(button, &SymbolButton::clicked, this, signal);
        line->addWidget(button);
        m_buttons.append(button);
    };
    addButton(primaryActionSymbol(wording.action), wording.rowPrimaryHelp(), &RecentsRowView::useRequested);
    if (canEdit)
        addButton(QStringLiteral("pencil"), wording.rowEditHelp(), &RecentsRowView::editRequested);
    addButton(QStringLiteral("minus.circle"), wording.removeTitle(), &RecentsRowView::removeRequested);
}

int RecentsRowView::controlsWidth() const
{
    int width = 0;
    for (const QWidget* button : m_buttons)
        width += button->sizeHint().width();
    // Spacing lies only between buttons: three of width 24 with spacing 6 give 72 + 12 = 84. The
    // primary and remove buttons are always added, so the gap count is at least 1.
    return width + layout()->spacing() * int(m_buttons.size() - 1);
}

void RecentsRowView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    applySelectionLook();
}

void RecentsRowView::applySelectionLook()
{
    if (!m_selected) {
        // An empty palette drops the explicit colours, so the row inherits its colours again.
        setPalette(QPalette());
        setAutoFillBackground(false);
        return;
    }
    // Selected: the highlight behind, the highlighted text colour for both lines.
    QPalette look = QApplication::palette(this);
    // Both background roles and both text roles: the list's page paints on Base with Text.
    for (const QPalette::ColorRole background : {QPalette::Window, QPalette::Base})
        look.setColor(background, look.color(QPalette::Highlight));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text})
        look.setColor(text, look.color(QPalette::HighlightedText));
    // The subtitle draws in the placeholder role; at 75% opacity it stays weaker than the title on
    // the highlight.
    QColor secondary = look.color(QPalette::HighlightedText);
    secondary.setAlphaF(0.75f);
    look.setColor(QPalette::PlaceholderText, secondary);
    setPalette(look);
    setAutoFillBackground(true);
}

void RecentsRowView::mousePressEvent(QMouseEvent* event)
{
    // A right press counts too, so the list hears of the row before its context menu is requested.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        Q_EMIT pressed();
    event->accept();
}

void RecentsRowView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a normal press before the double click, so pressed() goes out twice in all, both
    // times ahead of useRequested().
    if (event->button() == Qt::LeftButton) {
        Q_EMIT pressed();
        Q_EMIT useRequested();
    }
    event->accept();
}

void RecentsRowView::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT contextMenuRequested(event->globalPos());
    event->accept();
}

// An unselected row has no colours of its own to renew. Setting the palette here raises
// PaletteChange, a different event, so this does not call itself again.
void RecentsRowView::changeEvent(QEvent* event)
{
    // A new application palette (light/dark switch) must reach the explicit selection colours.
    if (event->type() == QEvent::ApplicationPaletteChange && m_selected)
        applySelectionLook();
    QWidget::changeEvent(event);
}
