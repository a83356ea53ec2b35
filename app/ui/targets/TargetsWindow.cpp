#include "targets/TargetsWindow.h"

#include "ClockViewModel.h"
#include "preferences/Preferences.h"
#include "readouts/TickPulse.h"
#include "targets/SesameResolver.h"
#include "targets/TargetEditor.h"
#include "targets/TargetsTable.h"
#include "targets/TextCellDelegate.h"
#include "windows/ScreenFit.h"
#include "windows/WindowSetup.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

const QString autosaveName = QStringLiteral("targets");
// However small the window is made, the table keeps room for this many rows and characters.
constexpr int minimumRows = 3;
constexpr int minimumWidthInCharacters = 40;

} // namespace

TargetsWindow::TargetsWindow(ClockViewModel& model, Preferences& preferences, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_preferences(preferences)
    , m_table(new TargetsTable(preferences, this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_resolver(new SesameResolver(SesameResolver::endpoint(preferences), this))
    , m_runEditor([](QDialog& dialog) { dialog.exec(); })
{
    setObjectName(QStringLiteral("targets"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Targets"));

    m_sorted->setSourceModel(m_table);
    m_sorted->setSortRole(TargetsTable::sortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_view = new QTableView(this);
    m_view->setModel(m_sorted);
    m_view->setItemDelegate(new TextCellDelegate(m_view));
    m_view->setAccessibleName(tr("Targets"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(true);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    // Columns are fitted to their texts when the list changes, not on every refresh: fitting
    // measures every cell, which would cost more than the refresh itself.
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->sortByColumn(TargetsTable::transitIn, Qt::AscendingOrder);

    m_tonight = new QLabel(this);
    m_tonight->setWordWrap(true);
    m_tonight->setAccessibleName(tr("Tonight"));
    m_tonight->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_tonight->setFocusPolicy(Qt::StrongFocus);
    // A window is as low as its content's minimum, which knows nothing of a wrapped text's lines.
    m_tonight->installEventFilter(this);
    connect(m_table, &TargetsTable::tonightTextChanged, this, [this] { setTonightText(m_table->tonightText()); });
    m_view->setMinimumSize(fontMetrics().averageCharWidth() * minimumWidthInCharacters,
                           m_view->horizontalHeader()->sizeHint().height()
                               + minimumRows * m_view->verticalHeader()->defaultSectionSize()
                               + m_view->horizontalScrollBar()->sizeHint().height() + 2 * m_view->frameWidth());

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_tonight);
    setCentralWidget(content);

    const auto command = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        QWidget::addAction(action);
        return action;
    };
    m_add = command(tr("Add Target…"), {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                    [this] { edit(std::nullopt); });
    m_edit = command(tr("Edit Target…"), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_F2)},
                     [this] { edit(selectedRow()); });
    // A removal takes one key, so it is undone with one too instead of being confirmed first.
    m_remove =
        command(tr("Remove Target"), {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)}, [this] {
            const auto row = selectedRow();
            if (!row)
                return;
            const NamedTarget target = m_table->targets().at(*row);
            if (m_table->remove(*row))
                m_removed = Removed{*row, target};
            updateActions();
        });
    m_undoRemove = command(tr("Undo Remove"), QKeySequence::keyBindings(QKeySequence::Undo), [this] {
        if (m_removed && m_table->insert(m_removed->row, m_removed->target)) {
            selectRow(std::min(m_removed->row, int(m_table->targets().size()) - 1));
            m_removed.reset();
        }
        updateActions();
    });
    // A move shows the list in its own order, where the move can be seen.
    const auto move = [this](int by) {
        if (const auto row = selectedRow(); row && m_table->move(*row, by)) {
            m_view->sortByColumn(-1, Qt::AscendingOrder);
            selectRow(*row + by);
        }
    };
    m_moveUp = command(tr("Move Up"), {QKeySequence(Qt::CTRL | Qt::Key_Up)}, [move] { move(-1); });
    m_moveDown = command(tr("Move Down"), {QKeySequence(Qt::CTRL | Qt::Key_Down)}, [move] { move(1); });
    m_copy = command(tr("Copy Targets"), QKeySequence::keyBindings(QKeySequence::Copy),
                     [this] { QGuiApplication::clipboard()->setText(m_table->plainText(shownOrder())); });

    auto* toolbar = addToolBar(tr("Targets"));
    toolbar->setObjectName(QStringLiteral("targetsToolbar"));
    toolbar->setMovable(false);
    toolbar->addActions({m_add, m_edit, m_remove, m_undoRemove, m_moveUp, m_moveDown, m_copy});

    connect(m_view, &QTableView::doubleClicked, this, [this] { edit(selectedRow()); });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TargetsWindow::updateActions);
    connect(m_sorted, &QAbstractItemModel::modelReset, this, &TargetsWindow::updateActions);
    connect(m_table, &QAbstractItemModel::modelReset, this, [this] { m_fitColumns = true; });
    connect(&m_model, &ClockViewModel::localZoneNameChanged, m_table, &TargetsTable::rewriteLocalTimes);
    updateActions();

    resize(defaultSize);
    // Until the window has a frame of its own it opens centred on the screen it is opened from
    // and widens to its columns once they are first fitted; a saved frame is restored as left.
    m_fitWindow = !preferences.data(WindowSetup::storageKey(autosaveName)).has_value();
    if (m_fitWindow)
        centreOn(QApplication::activeWindow() ? QApplication::activeWindow()->screen() : screen());
    new WindowSetup(this, autosaveName, preferences);
    m_view->setFocus();
}

TargetsWindow::~TargetsWindow() = default;

void TargetsWindow::refresh()
{
    std::optional<Sky::Observer> observer;
    if (const auto place = m_model.shownPlace())
        observer = Sky::Observer{place->latitude, place->longitude, 0, Sky::ut1MinusUtcSeconds(m_preferences)};
    const auto& shown = m_table->observer();
    if (observer.has_value() != shown.has_value()
        || (observer
            && (observer->latitudeDegrees != shown->latitudeDegrees
                || observer->eastLongitudeDegrees != shown->eastLongitudeDegrees)))
        m_fitColumns = true;
    m_table->setObserver(observer);
    const double now = shownInstant();
    m_shownSecond = std::floor(now);
    m_table->refresh(now);
    if (m_fitColumns) {
        fitColumns();
        m_fitColumns = false;
        if (m_fitWindow && isVisible())
            widenToColumns(observer.has_value());
    }
    if (!observer)
        setTonightText(tr("The clock shows no place yet."));
}

void TargetsWindow::setTonightText(const QString& text)
{
    m_tonight->setText(text);
    // Its name is "Tonight"; a screen reader reads the line itself from the description.
    m_tonight->setAccessibleDescription(text);
    keepTonightWhole();
}

void TargetsWindow::keepTonightWhole()
{
    // Until it is shown and laid out the label's width is not yet its own.
    if (m_tonight->isVisible())
        m_tonight->setMinimumHeight(m_tonight->heightForWidth(m_tonight->width()));
}

bool TargetsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tonight && event->type() == QEvent::Resize)
        keepTonightWhole();
    return QMainWindow::eventFilter(watched, event);
}

void TargetsWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    refresh();
    // The clock's readouts follow the same pulse and turn to the new second at the same beat, so
    // the table's repaint shares their wakeup.
    m_beat = TickPulse::shared().subscribe([this] {
        if (std::floor(shownInstant()) != m_shownSecond)
            refresh();
    });
}

void TargetsWindow::hideEvent(QHideEvent* event)
{
    m_beat.reset();
    QMainWindow::hideEvent(event);
}

double TargetsWindow::shownInstant() const
{
    return m_model.now() + m_model.timeCheck().correction();
}

void TargetsWindow::fitColumns()
{
    m_view->resizeColumnsToContents();
    // The name takes the room left. Set again each time: a model reset forgets a column's mode,
    // and fitting sizes the name column to its texts until the next resize.
    m_view->horizontalHeader()->setSectionResizeMode(TargetsTable::name, QHeaderView::Stretch);
}

void TargetsWindow::centreOn(const QScreen* screen)
{
    if (!screen)
        return;
    // Within the screen, title bar and borders included, however large the screen is scaled.
    const QRect available = screen->availableGeometry();
    resize(size().boundedTo(available.size() - QSize(ScreenFit::frameAllowance, ScreenFit::frameAllowance)));
    QRect frame(QPoint(), size());
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void TargetsWindow::widenToColumns(bool final)
{
    const QHeaderView* header = m_view->horizontalHeader();
    // The stretched name column takes what is left, so it is measured apart: its title or its
    // longest name as the view lays it out (a last letter's ink may pass its advance).
    const QAbstractItemView* view = m_view;
    int columns = std::max(header->sectionSizeHint(TargetsTable::name), view->sizeHintForColumn(TargetsTable::name));
    for (int column = 0; column < TargetsTable::columns; ++column) {
        if (column != TargetsTable::name)
            columns += header->sectionSize(column);
    }
    // Room for a vertical scroll bar, which more rows bring.
    const QScrollBar* rows = m_view->verticalScrollBar();
    const int chrome = width() - m_view->viewport()->width() + (rows->isVisible() ? 0 : rows->sizeHint().width());
    int wanted = columns + chrome;
    if (const QScreen* shown = screen())
        wanted = std::min(wanted, shown->availableGeometry().width() - ScreenFit::frameAllowance);
    if (wanted > width())
        resize(wanted, height());
    // Columns fitted without a place are as wide as their titles; they widen again once a place
    // fills them.
    m_fitWindow = !final;
}

std::optional<int> TargetsWindow::selectedRow() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_sorted->mapToSource(rows.first()).row();
}

QList<int> TargetsWindow::shownOrder() const
{
    QList<int> rows;
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        rows.append(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
    return rows;
}

void TargetsWindow::selectRow(int row)
{
    const QModelIndex index = m_sorted->mapFromSource(m_table->index(row, 0));
    m_view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->setCurrentIndex(index);
}

void TargetsWindow::edit(std::optional<int> row)
{
    std::optional<NamedTarget> existing;
    if (row)
        existing = m_table->targets().value(*row);
    TargetEditor editor(*m_resolver, existing, this);
    connect(&editor, &QDialog::accepted, this, [this, &editor, row] {
        const auto target = editor.target();
        if (!target)
            return;
        if (row)
            m_table->replace(*row, *target);
        else if (m_table->add(*target))
            selectRow(int(m_table->targets().size()) - 1);
        refresh();
    });
    m_runEditor(editor);
}

void TargetsWindow::updateActions()
{
    const auto row = selectedRow();
    m_edit->setEnabled(row.has_value());
    m_remove->setEnabled(row.has_value());
    m_moveUp->setEnabled(row && *row > 0);
    m_moveDown->setEnabled(row && *row + 1 < m_table->targets().size());
    m_undoRemove->setEnabled(m_removed.has_value());
}
