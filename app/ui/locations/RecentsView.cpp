/*
 * Every change goes through the model: a request from the list becomes a model call, and the
 * model's change signals bring refresh(), which builds the rows anew. A removal takes effect at
 * once and leaves one Removal behind; remove() turns its notice, undo action and timer on together
 * and forgetRemoval() turns them off together. Adding and editing share one sheet slot. An add for
 * which the model has a refine request is handed to the refine prompt, which answers the sheet
 * later.
 */
#include "locations/RecentsView.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "coordinates/CoordinateText.h"
#include "locations/LocationEditorView.h"
#include "locations/RecentIdentifiers.h"
#include "locations/RefinePrompt.h"
#include "recents/CurrentLocationRow.h"
#include "recents/RecentsList.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

RecentsView::RecentsView(ClockViewModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    m_currentRow = new CurrentLocationRow(m_model.locationSource().isDevice(), m_model.isDeviceDefault(), std::nullopt);
    connect(m_currentRow, &CurrentLocationRow::makeDefaultRequested, &m_model, &ClockViewModel::makeDeviceDefault);
    m_list =
        new RecentsList(rows(m_model), RecentsPrimaryAction::use, RecentsSubtitleStyle::coordinates, clearMessage(),
                        std::nullopt, {.add = true, .edit = true, .makeDefault = true}, m_currentRow, this);
    // The list names a recent by its identifier's text; an unknown one (gone meanwhile) does nothing.
    const auto withRecent = [this](auto act) {
        return [this, act](const QString& id) {
            // The recent found is a copy, so it stays valid while the action changes the model's
            // list.
            if (const auto recent = RecentIdentifiers::find(m_model.savedLocations(), id))
                act(*recent);
        };
    };
    connect(m_list, &RecentsList::addRequested, this, &RecentsView::showAdd);
    connect(m_list, &RecentsList::editRequested, this, withRecent([this](const SavedLocation& r) { edit(r); }));
    connect(m_list, &RecentsList::useRequested, this,
            withRecent([this](const SavedLocation& r) { m_model.useRecent(r.id); }));
    connect(m_list, &RecentsList::makeDefaultRequested, this,
            withRecent([this](const SavedLocation& r) { m_model.makeDefault(r.id); }));
    connect(m_list, &RecentsList::removeRequested, this, withRecent([this](const SavedLocation& r) { remove(r); }));
    connect(m_list, &RecentsList::clearAllRequested, this, [this] {
        // Left in place, the notice could still put a single recent back into the emptied list.
        forgetRemoval(); // the cleared list is the user's confirmed choice
        m_model.clearRecents();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setFocusProxy(m_list);

    // A removal is undone from the notice under the list or with the undo keys, instead of
    // being confirmed first.
    m_undo = new QAction(tr("Undo"), this);
    m_undo->setShortcut(QKeySequence::Undo);
    // The keys work while the focus is in this view or one of its children, which is why the
    // action is also added to the view.
    m_undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_undo->setEnabled(false);
    connect(m_undo, &QAction::triggered, this, &RecentsView::undoRemoval);
    addAction(m_undo);
    m_undoNotice = new QWidget(this);
    m_undoNotice->setObjectName(QStringLiteral("undoNotice"));
    auto* notice = new QHBoxLayout(m_undoNotice);
    notice->setContentsMargins(8, 4, 8, 4);
    m_undoText = new QLabel(m_undoNotice);
    m_undoText->setObjectName(QStringLiteral("undoText"));
    notice->addWidget(m_undoText, 1);
    auto* undoButton = new QPushButton(m_undo->text(), m_undoNotice);
    undoButton->setObjectName(QStringLiteral("undoButton"));
    undoButton->setToolTip(m_undo->shortcut().toString(QKeySequence::NativeText));
    connect(undoButton, &QPushButton::clicked, this, &RecentsView::undoRemoval);
    notice->addWidget(undoButton);
    m_undoNotice->hide();
    layout->addWidget(m_undoNotice);
    m_undoTimer = new QTimer(this);
    m_undoTimer->setSingleShot(true);
    m_undoTimer->setInterval(undoNoticeMs);
    connect(m_undoTimer, &QTimer::timeout, this, &RecentsView::forgetRemoval);

    m_refine = new RefinePrompt(this, m_model);

    // The rows and the device row are drawn from all three: the recents, the location shown and
    // the default.
    connect(&m_model, &ClockViewModel::savedLocationsChanged, this, &RecentsView::refresh);
    connect(&m_model, &ClockViewModel::locationSourceChanged, this, &RecentsView::refresh);
    connect(&m_model, &ClockViewModel::defaultChoiceChanged, this, &RecentsView::refresh);
}

QList<RecentsRow> RecentsView::rows(const ClockViewModel& model)
{
    // An empty optional equals no identifier, so with no saved location shown, or no recent as the
    // default, no row gets that mark.
    const std::optional<QUuid> shown = model.locationSource().savedID();
    const auto choice = model.defaultChoice();
    const std::optional<QUuid> defaultID = choice ? choice->recentID() : std::nullopt;
    QList<RecentsRow> rows;
    for (const SavedLocation& recent : model.savedLocations())
        rows.append(RecentsRow{RecentIdentifiers::text(recent.id), recent.name,
                               CoordinateText::format(recent.latitude, recent.longitude), shown == recent.id,
                               defaultID == recent.id});
    return rows;
}

QString RecentsView::clearMessage()
{
    //: Message of the clear-all confirmation; %1 is the word for the computer (Mac, computer)
    return tr("This empties the Recents list. If one was in use, the clock goes back to this %1's location.")
        .arg(PlatformWords::device());
}

// `recent` is read again for the notice after the model has removed it, so it must not refer to an
// element that the removal destroys.
void RecentsView::remove(const SavedLocation& recent)
{
    const QList<SavedLocation>& recents = m_model.savedLocations();
    qsizetype position = 0;
    // With A, B, C and B to remove this stops at 1, the place undoRemoval() hands back to the
    // model.
    while (position < recents.size() && recents.at(position).id != recent.id)
        ++position;
    const auto choice = m_model.defaultChoice();
    // Default and shown are noted before the model forgets the recent. A second removal overwrites
    // the first, which can then no longer be undone.
    m_removal = Removal{recent, position, choice && choice->recentID() == recent.id,
                        m_model.locationSource().savedID() == recent.id};
    m_model.removeRecent(recent.id);
    //: Notice after a recent was removed; %1 is its name
    m_undoText->setText(tr("Removed “%1”.").arg(recent.name));
    m_undoNotice->show();
    m_undo->setEnabled(true);
    // Starting a running timer restarts it, so each removal gets the full ten seconds.
    m_undoTimer->start();
}

void RecentsView::undoRemoval()
{
    if (!m_removal)
        return;
    // A copy, because forgetRemoval() empties m_removal. Forgetting first also makes a second undo
    // find nothing to do.
    const Removal removal = *m_removal;
    forgetRemoval();
    // The recent has to be back before it can become the default or be shown by its identifier; if
    // the model doesn't restore it, neither is attempted.
    if (!m_model.restoreRecent(removal.recent, removal.position))
        return;
    if (removal.wasDefault)
        m_model.makeDefault(removal.recent.id);
    if (removal.wasShown)
        m_model.showRecent(removal.recent.id);
    m_list->select(RecentIdentifiers::text(removal.recent.id));
}

// Runs on timeout, on undo and on clearing all; with no removal kept it changes nothing, so
// callers needn't check.
void RecentsView::forgetRemoval()
{
    m_removal.reset();
    m_undoTimer->stop();
    m_undo->setEnabled(false);
    m_undoNotice->hide();
}

void RecentsView::refresh()
{
    m_list->setRows(rows(m_model));
    // The device row is a widget of its own and not among the rows, so it is updated separately.
    m_currentRow->setState(m_model.locationSource().isDevice(), m_model.isDeviceDefault());
}

void RecentsView::showAdd()
{
    // m_editor turns null by itself when the sheet is deleted; until then a further add or edit
    // request is ignored.
    if (m_editor)
        return;
    openEditor(new LocationEditorView(
        m_model, tr("Add Location"), std::nullopt,
        [this](const Place& place) -> LocationEditorView::SaveOutcome {
            const auto request = m_model.refineRequest(place.name, place.latitude, place.longitude);
            // With no question to ask the place is added at once, and the sheet learns the name
            // the model gave it.
            if (!request)
                return LocationEditorView::Stored{m_model.addRecent(place.name, place.latitude, place.longitude).name};
            // The prompt shows its question only on a later turn of the event loop, so the sheet
            // has received Asking before any answer can reach it.
            m_refine->askOver(m_editor, PendingRefine::asking(*request, false));
            return LocationEditorView::Asking{};
        },
        window()));
}

void RecentsView::edit(const SavedLocation& recent)
{
    if (m_editor)
        return;
    // The save runs long after this call has returned, so it captures its own copy of the recent
    // as it was before editing. Unlike an add, an edit asks no refine question.
    openEditor(new LocationEditorView(
        m_model, tr("Edit Location"), Place{recent.name, recent.latitude, recent.longitude},
        [this, recent](const Place& place) -> LocationEditorView::SaveOutcome {
            return LocationEditorView::Stored{
                m_model.updateRecent(recent, place.name, place.latitude, place.longitude).name};
        },
        window()));
}

void RecentsView::openEditor(LocationEditorView* editor)
{
    m_editor = editor;
    // open() returns at once; the result arrives through the save function given to the sheet.
    editor->open();
}

LocationEditorView* RecentsView::editor() const
{
    return m_editor;
}
