/*
 * Shows the owner's rows as a list with one selection, or an empty state when there is nothing to
 * list. User input arrives from the row views, the toolbar actions, the context menu and the
 * keyboard, and leaves as signals carrying a row's id; the list never edits its rows itself. The
 * owner answers through setRows, which rebuilds the views. Selection changes go through select,
 * which keeps the highlights, the actions and the tab stop in step.
 */
#include "recents/RecentsList.h"

#include "recents/CurrentLocationRow.h"
#include "recents/RecentsAccessibility.h"
#include "recents/RecentsRowView.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/Symbols.h"
#include "widgets/TextStyles.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize minimumListSize(380, 240);
constexpr int emptySymbolSize = 44;
// Room in a title bar besides its text: the window's icon and buttons.
constexpr int titleBarAllowance = 160;

// The empty state's large symbol, painted on every repaint so it follows the palette.
class EmptyStateSymbol : public QWidget {
public:
    // The icon is held rather than a rendered pixmap; paintEvent draws it in its disabled look,
    // which suits a decoration.
    explicit EmptyStateSymbol(QWidget* parent) : QWidget(parent), m_icon(Symbols::icon(QStringLiteral("clock")))
    {
        setFixedSize(emptySymbolSize, emptySymbolSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_icon.paint(&painter, rect(), Qt::AlignCenter, QIcon::Disabled);
    }

private:
    QIcon m_icon;
};

QWidget* makeEmptyState(const RecentsWording& wording, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(new EmptyStateSymbol(page), 0, Qt::AlignHCenter);
    auto* title = new QLabel(wording.emptyTitle(), page);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setFont(TextStyles::system(TextStyles::pixelSize(TextStyles::Style::title2), QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* hint = new SecondaryLabel(wording.emptyHint(), TextStyles::font(TextStyles::Style::body), page);
    hint->setObjectName(QStringLiteral("emptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addStretch(1);
    return page;
}

QAction* makeToolbarAction(const QString& symbol, const QString& title, const QString& help, QObject* parent)
{
    auto* action = new QAction(Symbols::icon(symbol), title, parent);
    action->setToolTip(help);
    return action;
}

} // namespace

// Builds the permanent parts once: the two pages, the leading widget, the hint and the actions.
// The rows come last, through rebuild, which uses all of these and so can't run earlier.
RecentsList::RecentsList(QList<RecentsRow> rows, RecentsPrimaryAction primaryAction, RecentsSubtitleStyle subtitleStyle,
                         QString clearMessage, std::optional<QLocale> locale, Offers offers, QWidget* leading,
                         QWidget* parent)
    : QWidget(parent)
    , m_rows(std::move(rows))
    , m_subtitleStyle(subtitleStyle)
    , m_clearMessage(std::move(clearMessage))
    , m_wording{primaryAction, std::move(locale)}
    , m_offers(offers)
    , m_leading(leading)
{
    RecentsAccessibility::install();
    setMinimumSize(minimumListSize);
    setWindowTitle(navigationTitle());
    // The lines take the focus, not the list around them.
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_emptyState = makeEmptyState(m_wording, m_pages);
    // Added first, so it is page 0 and the scroll area page 1; rebuild relies on that order.
    m_pages->addWidget(m_emptyState);

    auto* scroll = new QScrollArea(m_pages);
    m_scroll = scroll;
    scroll->setWidgetResizable(true);
    // Rows give way (their names elide) down to the list's minimum width: nothing to scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    m_listPage = new QWidget(scroll);
    m_listPage->setObjectName(QLatin1StringView(RecentsAccessibility::listObjectName));
    m_listPage->setAccessibleName(navigationTitle());
    m_listPage->setBackgroundRole(QPalette::Base);
    m_listPage->setAutoFillBackground(true);
    m_rowsLayout = new QVBoxLayout(m_listPage);
    m_rowsLayout->setContentsMargins(4, 4, 4, 4);
    m_rowsLayout->setSpacing(0);
    if (m_leading) {
        // The leading widget becomes a child of the list page, which then deletes it along with
        // the rest.
        m_leading->setParent(m_listPage);
        m_rowsLayout->addWidget(m_leading);
    }
    auto* hint = new SecondaryLabel(m_wording.emptyHint(), TextStyles::system(11), m_listPage);
    hint->setObjectName(QStringLiteral("listHint"));
    hint->setWordWrap(true);
    hint->setContentsMargins(8, 4, 8, 4);
    m_hint = hint;
    // The hint stays in the layout even while hidden, because rebuild finds the place of the first
    // row by it.
    m_rowsLayout->addWidget(m_hint);
    // The stretch stays behind the rows and takes up spare height, so that a short list sits at
    // the top.
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_listPage);
    m_pages->addWidget(scroll);

    // When adding isn't offered there is no add action, and toolbarActions leaves it out.
    if (m_offers.add) {
        m_addAction = makeToolbarAction(QStringLiteral("add"), m_wording.addTitle(), m_wording.addHelp(), this);
        connect(m_addAction, &QAction::triggered, this, &RecentsList::addRequested);
    }
    m_removeAction = makeToolbarAction(QStringLiteral("remove"), m_wording.removeTitle(), m_wording.removeHelp(), this);
    connect(m_removeAction, &QAction::triggered, this, &RecentsList::removeSelected);
    m_clearAction = makeToolbarAction(QStringLiteral("delete"), m_wording.clearTitle(), m_wording.clearHelp(), this);
    connect(m_clearAction, &QAction::triggered, this, &RecentsList::confirmClear);

    rebuild();
}

RecentsList::~RecentsList() = default;

// Equal rows cost nothing: the views, the focus and the scroll position stay as they are.
// Otherwise every view is replaced, even if a single row changed.
void RecentsList::setRows(QList<RecentsRow> rows)
{
    if (rows == m_rows)
        return;
    m_rows = std::move(rows);
    // A selected row that the owner no longer has cannot stay selected.
    if (m_selection && !row(*m_selection))
        m_selection.reset();
    rebuild();
}

void RecentsList::rebuild()
{
    // Noted before the old views are hidden, since hiding a focused widget takes the focus away
    // from it.
    const bool hadFocus = m_listPage->isAncestorOf(QApplication::focusWidget());
    // Old lines may be in the middle of delivering the click that led here: delete them later.
    for (RecentsRowView* view : std::as_const(m_rowViews)) {
        m_rowsLayout->removeWidget(view);
        view->hide();
        view->deleteLater();
    }
    m_rowViews.clear();

    // With a leading widget at 0 and the hint at 1, the rows start at 2 and the third one goes in
    // at 4. Without a leading widget the hint is at 0 and the rows start at 1.
    const int firstRowIndex = m_rowsLayout->indexOf(m_hint) + 1;
    for (const RecentsRow& r : std::as_const(m_rows)) {
        auto* view = new RecentsRowView(r, m_subtitleStyle, m_wording, m_offers.edit, m_listPage);
        // The connections below capture this copy, so they don't depend on an element of `m_rows`,
        // which setRows may replace while a signal is being handled.
        const QString id = r.id;
        connect(view, &RecentsRowView::pressed, this, [this, id] { select(id); });
        connect(view, &RecentsRowView::focused, this, [this, id] { select(id); });
        connect(view, &RecentsRowView::stepRequested, this, &RecentsList::moveSelection);
        connect(view, &RecentsRowView::useRequested, this, [this, id] { Q_EMIT useRequested(id); });
        connect(view, &RecentsRowView::editRequested, this, [this, id] { Q_EMIT editRequested(id); });
        // Goes through removeRow instead of emitting directly, so that removing the selected row
        // also clears the selection.
        connect(view, &RecentsRowView::removeRequested, this, [this, id] { removeRow(id); });
        connect(view, &RecentsRowView::contextMenuRequested, this, [this, id](const QPoint& globalPos) {
            if (QMenu* menu = contextMenu(id)) {
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(globalPos);
            }
        });
        view->setSelected(m_selection == id);
        m_rowsLayout->insertWidget(firstRowIndex + int(m_rowViews.size()), view);
        view->show(); // at once, not when the layout gets round to it
        m_rowViews.append(view);
    }

    // Without rows, a leading widget keeps the list page up with the hint beneath it; with no
    // leading widget either, the empty state takes over. As soon as there is a row, the list page
    // shows and the hint is hidden.
    m_hint->setVisible(m_rows.isEmpty() && m_leading);
    m_pages->setCurrentWidget(m_rows.isEmpty() && !m_leading ? m_emptyState : m_pages->widget(1));
    updateActions();
    alignLeadingRow();
    updateTabStop();
    fitWidthToRows();
    if (hadFocus && focusProxy())
        focusProxy()->setFocus(Qt::OtherFocusReason);
}

// Makes the list a single stop for the Tab key: the selected row, or the first when none is
// selected. The same row becomes the focus proxy, so setFocus on the list lands there; an empty
// list has no proxy.
void RecentsList::updateTabStop()
{
    RecentsRowView* current = rowView(m_selection);
    if (!current && !m_rowViews.isEmpty())
        current = m_rowViews.first();
    for (RecentsRowView* view : std::as_const(m_rowViews))
        view->setTabStop(view == current);
    setFocusProxy(current);
}

// Raises the minimum width when a row needs more than the default of 380. With page margins of 4
// on each side, a frameless scroll area and a 16-pixel scroll bar, a row needing 400 gives 424,
// while one needing 300 gives 324 and leaves 380.
void RecentsList::fitWidthToRows()
{
    // A line gives way down to its badges, its buttons and a little of its name; beside it, the
    // vertical scroll bar once the lines no longer fit, and the page's margins.
    int widest = m_leading ? m_leading->minimumSizeHint().width() : 0;
    for (const RecentsRowView* view : std::as_const(m_rowViews))
        widest = std::max(widest, view->minimumSizeHint().width());
    const QMargins margins = m_rowsLayout->contentsMargins();
    const int needed = widest + margins.left() + margins.right() + m_scroll->verticalScrollBar()->sizeHint().width()
        + 2 * m_scroll->frameWidth();
    setMinimumWidth(std::max(minimumListSize.width(), needed));
}

// An absent id equals no view's id, so asking for the view of an empty selection gives null.
RecentsRowView* RecentsList::rowView(const std::optional<QString>& id) const
{
    for (RecentsRowView* view : m_rowViews)
        if (id == view->id())
            return view;
    return nullptr;
}

void RecentsList::alignLeadingRow()
{
    // The current-location row has no buttons; it keeps their room so its badges line up.
    if (auto* current = qobject_cast<CurrentLocationRow*>(m_leading))
        current->setTrailingSpace(m_rowViews.isEmpty() ? 0 : m_rowViews.first()->controlsWidth());
}

// An id that is not among the current rows counts as no selection, so `m_selection` is never set
// here to a row that doesn't exist.
void RecentsList::select(const std::optional<QString>& id)
{
    const std::optional<QString> wanted = id && row(*id) ? id : std::nullopt;
    // Also ends the round trip from moveSelection, whose setFocus can report the row focused and
    // call select again with the same id.
    if (wanted == m_selection)
        return;
    m_selection = wanted;
    for (RecentsRowView* view : std::as_const(m_rowViews))
        view->setSelected(m_selection == view->id());
    updateActions();
    updateTabStop();
}

QList<QAction*> RecentsList::toolbarActions() const
{
    QList<QAction*> actions;
    if (m_addAction)
        actions.append(m_addAction);
    actions.append(m_removeAction);
    actions.append(m_clearAction);
    return actions;
}

QMessageBox* RecentsList::clearConfirmation() const
{
    return m_confirmation;
}

bool RecentsList::isShowingEmptyState() const
{
    return m_pages->currentWidget() == m_emptyState;
}

// Gives null for an id no longer in the rows. The menu is a child of the list, so unless the
// caller deletes it on closing, as rebuild arranges, it stays until the list goes. Its entries
// capture the id and not the row, whose data may change while the menu is open.
QMenu* RecentsList::contextMenu(const QString& id)
{
    const std::optional<RecentsRow> r = row(id);
    if (!r)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(m_wording.menuPrimary(), this, [this, id] { Q_EMIT useRequested(id); });
    if (m_offers.edit)
        menu->addAction(m_wording.menuEdit(), this, [this, id] { Q_EMIT editRequested(id); });
    // A row that is already the default gets no such entry.
    if (m_offers.makeDefault && !r->isDefault)
        menu->addAction(m_wording.makeDefault(), this, [this, id] { Q_EMIT makeDefaultRequested(id); });
    menu->addSeparator();
    QAction* remove = menu->addAction(m_wording.removeTitle(), this, [this, id] { removeRow(id); });
    remove->setIcon(Symbols::icon(QStringLiteral("delete")));
    return menu;
}

void RecentsList::removeRow(const QString& id)
{
    // The selection is judged before the owner answers: its new rows may already lack `id`.
    const bool wasSelected = m_selection == id;
    // The row stays in `m_rows` until the owner calls setRows. If that happens during this signal,
    // the selection is already gone and the select below does nothing.
    Q_EMIT removeRequested(id);
    if (wasSelected)
        select(std::nullopt);
}

void RecentsList::removeSelected()
{
    if (m_selection)
        removeRow(*m_selection);
}

// Asks before clearing, without blocking: open returns at once and the answer arrives through
// buttonClicked. While a question is already up, or when there are no rows, a further request is
// ignored.
void RecentsList::confirmClear()
{
    if (m_confirmation || m_rows.isEmpty())
        return;
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(m_wording.clearDialog());
    box->setText(m_wording.clearDialog());
    box->setInformativeText(m_clearMessage);
    QPushButton* confirm = box->addButton(m_wording.clearTitle(), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmClear"));
    QPushButton* cancel = box->addButton(m_wording.clearCancel(), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelClear"));
    // Return and Escape both lead to cancelling, so clearing takes a deliberate choice of the
    // other button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton* button) {
        // Only the destructive button clears; any other answer leaves rows and selection alone.
        if (button != confirm)
            return;
        Q_EMIT clearAllRequested();
        select(std::nullopt);
    });
    // Wide enough for its title in the title bar (a message box sizes itself to its text only).
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(box->fontMetrics().horizontalAdvance(box->windowTitle()) + titleBarAllowance, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    m_confirmation = box;
    box->open();
}

// Moves the selection for the arrow keys, both from keyPressEvent and from a row's stepRequested.
void RecentsList::moveSelection(int step)
{
    if (m_rows.isEmpty())
        return;
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_selection == m_rows[i].id)
            index = i;
    const qsizetype last = m_rows.size() - 1;
    // Without a selection, stepping down starts at the first row and stepping up at the last.
    // Otherwise the ends hold: with five rows, index 4 plus 1 is clamped back to 4 instead of
    // wrapping to 0.
    const qsizetype next = index < 0 ? (step > 0 ? 0 : last) : std::clamp(index + step, qsizetype(0), last);
    select(m_rows[next].id);
    if (RecentsRowView* view = rowView(m_selection)) {
        // The focus follows the selection so the next key press goes to the new row, which is then
        // scrolled into view.
        view->setFocus(Qt::OtherFocusReason);
        m_scroll->ensureWidgetVisible(view);
    }
}

// The list takes no focus of its own, so these are keys that the focused child passed up
// unhandled.
void RecentsList::keyPressEvent(QKeyEvent* event)
{
    // Backspace is tested separately because the standard Delete shortcut doesn't include it.
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) {
        removeSelected();
        // Accepted even when nothing is selected, so the key doesn't reach the window around the
        // list.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        moveSelection(event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Has to run after each change to the rows or the selection; rebuild and select both see to it.
// The add action doesn't depend on either.
void RecentsList::updateActions()
{
    m_removeAction->setEnabled(m_selection.has_value());
    m_clearAction->setEnabled(!m_rows.isEmpty());
}

// Returns a copy, which stays valid if the owner replaces the rows meanwhile.
std::optional<RecentsRow> RecentsList::row(const QString& id) const
{
    for (const RecentsRow& r : m_rows)
        if (r.id == id)
            return r;
    return std::nullopt;
}
