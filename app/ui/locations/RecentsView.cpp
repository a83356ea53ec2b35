#include "locations/RecentsView.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "coordinates/CoordinateText.h"
#include "locations/LocationEditorView.h"
#include "locations/RecentIdentifiers.h"
#include "locations/RefinePrompt.h"
#include "recents/CurrentLocationRow.h"
#include "recents/RecentsList.h"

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
    connect(m_list, &RecentsList::removeRequested, this,
            withRecent([this](const SavedLocation& r) { m_model.removeRecent(r.id); }));
    connect(m_list, &RecentsList::clearAllRequested, &m_model, &ClockViewModel::clearRecents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setFocusProxy(m_list);

    m_refine = new RefinePrompt(this, m_model);

    connect(&m_model, &ClockViewModel::savedLocationsChanged, this, &RecentsView::refresh);
    connect(&m_model, &ClockViewModel::locationSourceChanged, this, &RecentsView::refresh);
    connect(&m_model, &ClockViewModel::defaultChoiceChanged, this, &RecentsView::refresh);
}

QList<RecentsRow> RecentsView::rows(const ClockViewModel& model)
{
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

void RecentsView::refresh()
{
    m_list->setRows(rows(m_model));
    m_currentRow->setState(m_model.locationSource().isDevice(), m_model.isDeviceDefault());
}

void RecentsView::showAdd()
{
    if (m_editor)
        return;
    openEditor(new LocationEditorView(
        m_model, tr("Add Location"), std::nullopt,
        [this](const Place& place) -> LocationEditorView::SaveOutcome {
            const auto request = m_model.refineRequest(place.name, place.latitude, place.longitude);
            if (!request)
                return LocationEditorView::Stored{m_model.addRecent(place.name, place.latitude, place.longitude).name};
            m_refine->askOver(m_editor, PendingRefine::asking(*request, false));
            return LocationEditorView::Asking{};
        },
        window()));
}

void RecentsView::edit(const SavedLocation& recent)
{
    if (m_editor)
        return;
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
    editor->open();
}

LocationEditorView* RecentsView::editor() const
{
    return m_editor;
}
