/*
 * Builds the toolbar on the clock window and routes its buttons to the model, the preferences or
 * the add-location sheet. Model and preference signals flow back to keep the arrow and the
 * appearance menu in step with changes made elsewhere. A location entered in the sheet goes to the
 * model, which may answer with a question; the refine prompt then asks it over the sheet.
 * Questions about the device location arrive by signal and are asked over the window.
 */
#include "clockwindow/ClockWindowControls.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "appearance/AppearanceMenu.h"
#include "clockwindow/ClockRecentsMenu.h"
#include "location/LocationArrowButton.h"
#include "location/LocationPinButton.h"
#include "locations/LocationEditorView.h"
#include "locations/RefinePrompt.h"
#include "preferences/AppearanceSetting.h"
#include "preferences/Preferences.h"
#include "recents/RecentsMenu.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QSizePolicy>
#include <QtWidgets/QToolBar>

ClockWindowControls::ClockWindowControls(QMainWindow* window, ClockViewModel& model, Preferences& preferences)
    : QObject(window)
    , m_window(window)
    , m_model(model)
    , m_preferences(preferences)
{
    //: Name of the clock window's toolbar of location controls
    m_toolbar = new QToolBar(tr("Location"), window);
    // QMainWindow tells toolbars apart by object name when it saves and restores their state, so
    // this name should stay stable.
    m_toolbar->setObjectName(QStringLiteral("locationControls"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The group sits at the trailing end, where primary actions go.
    auto* spacer = new QWidget(m_toolbar);
    // The empty widget takes all spare width and so pushes the controls added after it to the far
    // end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);

    //: Tooltip of the toolbar's device-location button; %1 is the word for the computer (Mac, computer)
    const QString arrowHelp = tr("Use this %1's location").arg(PlatformWords::device());
    m_arrow = new LocationArrowButton(tr("Use Device Location"), arrowHelp, m_model.locationSource().isDevice(), false,
                                      m_toolbar);
    connect(m_arrow, &LocationArrowButton::clicked, &m_model, &ClockViewModel::useDeviceLocation);
    m_toolbar->addWidget(m_arrow);
    m_pin = new LocationPinButton(tr("Add Location"), tr("Add a location"), m_toolbar);
    connect(m_pin, &LocationPinButton::clicked, this, &ClockWindowControls::showEditor);
    m_toolbar->addWidget(m_pin);
    m_recents =
        new RecentsMenu([this] { return ClockRecentsMenu::content(m_model, [this] { Q_EMIT recentsRequested(); }); },
                        tr("Switch to a recent location, or manage your recents"), std::nullopt, m_toolbar);
    m_toolbar->addWidget(m_recents);
    m_appearance = new AppearanceMenu(AppearanceSettings::stored(m_preferences), std::nullopt, m_toolbar);
    connect(m_appearance, &AppearanceMenu::chosen, this,
            [this](AppearanceSetting chosen) { AppearanceSettings::store(chosen, m_preferences); });
    m_toolbar->addWidget(m_appearance);
    window->addToolBar(Qt::TopToolBarArea, m_toolbar);

    // The signal doesn't say which preference changed, so the stored appearance is read again each
    // time.
    connect(&m_preferences, &Preferences::changed, this,
            [this] { m_appearance->setSelection(AppearanceSettings::stored(m_preferences)); });
    connect(&m_model, &ClockViewModel::locationSourceChanged, this,
            [this] { m_arrow->setActive(m_model.locationSource().isDevice()); });

    m_refine = new RefinePrompt(window, m_model);
    connect(&m_model, &ClockViewModel::deviceRefineChanged, this, &ClockWindowControls::takeDeviceRefine);
}

LocationMenuActions ClockWindowControls::menuActions()
{
    // The actions capture this object, so they must not be called after the window and its
    // controls are gone.
    return LocationMenuActions{[this] { m_model.useDeviceLocation(); }, false, [this] { showEditor(); }};
}

std::optional<LocationMenuActions> ClockWindowControls::activeWindowActions()
{
    if (!m_window->isActiveWindow())
        return std::nullopt;
    return menuActions();
}

void ClockWindowControls::showEditor()
{
    // A second request brings the open sheet forward instead of replacing it, so what was already
    // typed is kept. The guarded pointer turns null when the sheet is destroyed, and the next
    // request builds a new one.
    if (m_editor) {
        m_editor->raise();
        return;
    }
    m_editor = new LocationEditorView(
        m_model, tr("Add Location"), std::nullopt,
        [this](const Place& place) -> LocationEditorView::SaveOutcome {
            const auto request = m_model.useEnteredLocation(place.name, place.latitude, place.longitude);
            // No request means the location was taken as entered. The name reported is that of the
            // recent now shown, which may differ from the typed one; the typed name is used when
            // no recent is shown.
            if (!request)
                return LocationEditorView::Stored{shownRecentName().value_or(place.name)};
            // The save isn't finished here: the sheet is told that a question is pending, and the
            // prompt is given the sheet so it can ask on top of it.
            m_refine->askOver(m_editor, PendingRefine::asking(*request, true));
            return LocationEditorView::Asking{};
        },
        m_window);
    m_editor->open();
}

void ClockWindowControls::takeDeviceRefine()
{
    // The request is copied before the model's own is cleared, so it is still there to ask below.
    // If clearing emits the change signal again, that nested call finds no request and returns.
    const std::optional<RefineRequest> request = m_model.deviceRefine();
    if (!request)
        return;
    // The window takes the question over; answering it never changes the shown location.
    m_model.clearDeviceRefine();
    m_refine->ask(PendingRefine::asking(*request, false));
}

std::optional<QString> ClockWindowControls::shownRecentName() const
{
    const std::optional<QUuid> shown = m_model.locationSource().savedID();
    // When the clock shows no saved location, the empty optional equals no id and the loop finds
    // nothing.
    for (const SavedLocation& recent : m_model.savedLocations())
        if (shown == recent.id)
            return recent.name;
    return std::nullopt;
}

LocationEditorView* ClockWindowControls::editor() const
{
    return m_editor;
}
