/*
 * Lays out one row and turns clicks, keys and context-menu events into signals; it never changes
 * its own selection in answer to them. Buttons and keys share the same signals, so a listener need
 * not know which was used. The constructor copies the texts and flags it needs, so changed row
 * data takes a new view. Selection and tab stop are set from outside. Selection is shown through
 * the widget's palette, while the focus frame is painted separately, so a row can show either
 * without the other.
 */
#include "recents/RecentsRowView.h"

#include "recents/RecentsBadges.h"
#include "widgets/ElidingLabel.h"
#include "widgets/SymbolButton.h"
#include "widgets/TextStyles.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QVBoxLayout>

namespace {

QFont subtitleFont(RecentsSubtitleStyle style)
{
    if (style == RecentsSubtitleStyle::coordinates)
        return TextStyles::monospaced(11);
    return TextStyles::font(TextStyles::Style::caption);
}

} // namespace

RecentsRowView::RecentsRowView(const RecentsRow& row, RecentsSubtitleStyle style, const RecentsWording& wording,
                               bool canEdit, QWidget* parent)
    : QWidget(parent)
    , m_id(row.id)
    , m_title(row.title)
    , m_canEdit(canEdit)
{
    setAutoFillBackground(false);
    // A click can focus the row, but Tab passes it by until setTabStop(true) is called; the
    // buttons below start the same way.
    setFocusPolicy(Qt::ClickFocus);
    QStringList description{row.subtitle};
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
    // The stretch of 1 gives spare width to the texts, which pushes badges and buttons to the
    // trailing end.
    line->addLayout(texts, 1);

    if (row.isInUse) {
        auto* badge = new InUseBadge(wording.locale, this);
        description << badge->text();
        line->addWidget(badge);
    }
    if (row.isDefault) {
        auto* badge = new DefaultBadge(wording.locale, this);
        description << badge->text();
        line->addWidget(badge);
    }
    // Joined in display order: a row with subtitle S and badges A and B gives "S, A, B".
    m_description = description.join(QStringLiteral(", "));
    const auto addButton = [&](const QString& symbol, const QString& help, void (RecentsRowView::*signal)()) {
        auto* button = new SymbolButton(symbol, help, this);
        button->setFocusPolicy(Qt::ClickFocus);
        connect(button, &SymbolButton::clicked, this, signal);
        line->addWidget(button);
        // Kept in the list so that setTabStop and controlsWidth cover this button too.
        m_buttons.append(button);
    };
    addButton(primaryActionSymbol(wording.action), wording.rowPrimaryHelp(), &RecentsRowView::useRequested);
    if (canEdit)
        addButton(QStringLiteral("edit"), wording.rowEditHelp(), &RecentsRowView::editRequested);
    addButton(QStringLiteral("remove-circled"), wording.removeTitle(), &RecentsRowView::removeRequested);
}

// Adds up size hints, not actual widths, so the result does not depend on the row having been laid
// out. Three buttons of 20 with a spacing of 6 give 60 + 2 * 6 = 72. The constructor always adds
// at least two buttons, so the count of gaps cannot become negative.
int RecentsRowView::controlsWidth() const
{
    int width = 0;
    for (const QWidget* button : m_buttons)
        width += button->sizeHint().width();
    return width + layout()->spacing() * int(m_buttons.size() - 1);
}

void RecentsRowView::setSelected(bool selected)
{
    // An unchanged state stops here, so assistive tools get no event for it.
    if (m_selected == selected)
        return;
    m_selected = selected;
    applySelectionLook();
    QAccessible::State changed;
    // In a state change event this flag names the state that changed, not its new value, so it is
    // true for deselecting as well.
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void RecentsRowView::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    for (QWidget* button : std::as_const(m_buttons))
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RecentsRowView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT useRequested();
        break;
    case Qt::Key_F2:
        // Without editing, F2 goes to the base class, which ignores it and so lets it travel on to
        // the parent widget. The return also skips the accept at the end.
        if (!m_canEdit)
            return QWidget::keyPressEvent(event);
        Q_EMIT editRequested();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        Q_EMIT stepRequested(event->key() == Qt::Key_Down ? 1 : -1);
        break;
    case Qt::Key_Menu:
        Q_EMIT contextMenuRequested(mapToGlobal(rect().center()));
        break;
    case Qt::Key_F10:
        // The modifiers must be Shift exactly: plain F10 or Ctrl+Shift+F10 is passed on.
        if (event->modifiers() != Qt::ShiftModifier)
            return QWidget::keyPressEvent(event);
        Q_EMIT contextMenuRequested(mapToGlobal(rect().center()));
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void RecentsRowView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT focused();
    // Repaints so that paintEvent adds the focus frame; focusOutEvent does the same to take it
    // away.
    update();
}

void RecentsRowView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void RecentsRowView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard's place in the list, drawn over the selection colours.
    QPainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // One pixel in on each side: a 200 by 40 row gets a 198 by 38 frame.
    mark.rect = rect().adjusted(1, 1, -1, -1);
    // Tells the style which colour lies behind the frame, so it can pick one that stands out.
    mark.backgroundColor = palette().color(m_selected ? QPalette::Highlight : QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void RecentsRowView::applySelectionLook()
{
    if (!m_selected) {
        // A default palette drops the row's own colours, and it inherits those of its parent and
        // the application again.
        setPalette(QPalette());
        setAutoFillBackground(false);
        return;
    }
    // Selected: the highlight behind, the highlighted text colour for both lines, the second one
    // too at full strength: dimmed, it falls under 4.5:1 on the highlight in every appearance.
    QPalette look = QApplication::palette(this);
    // Both background roles and both text roles: the list's page paints on Base with Text.
    for (const QPalette::ColorRole background : {QPalette::Window, QPalette::Base})
        look.setColor(background, look.color(QPalette::Highlight));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text})
        look.setColor(text, look.color(QPalette::HighlightedText));
    look.setColor(QPalette::PlaceholderText, look.color(QPalette::HighlightedText));
    setPalette(look);
    // Without this the highlight set in the palette would not be painted behind the row.
    setAutoFillBackground(true);
}

void RecentsRowView::mousePressEvent(QMouseEvent* event)
{
    // The right button counts too, so the press is reported before the context menu is requested.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        Q_EMIT pressed();
    event->accept();
}

void RecentsRowView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt delivers the second press of a double click as this event instead of a press, so
        // pressed is emitted here as well, ahead of useRequested.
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

// Reapplying the look calls setPalette, which sends PaletteChange and not the type tested here, so
// it does not loop.
void RecentsRowView::changeEvent(QEvent* event)
{
    // A new application palette (light/dark switch) must reach the explicit selection colours.
    if (event->type() == QEvent::ApplicationPaletteChange && m_selected)
        applySelectionLook();
    QWidget::changeEvent(event);
}
