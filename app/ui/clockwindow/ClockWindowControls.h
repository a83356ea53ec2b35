// The clock window's location controls: the toolbar group (device location, add a location, the
// recents menu, the appearance menu), the add-location sheet, the refine question, and what the
// window offers the menu bar's Location menu while it is active.
#pragma once

#include "location/LocationMenuActions.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <optional>

class AppearanceMenu;
class ClockViewModel;
class LocationArrowButton;
class LocationEditorView;
class LocationPinButton;
class Preferences;
class QMainWindow;
class QToolBar;
class RecentsMenu;
class RefinePrompt;

class ClockWindowControls : public QObject {
    Q_OBJECT

public:
    // Installs the toolbar group on `window` (which owns the controls). The model and the
    // preferences must outlive the window.
    ClockWindowControls(QMainWindow* window, ClockViewModel& model, Preferences& preferences);

    // What this window offers the Location menu while it is the active window.
    LocationMenuActions menuActions();
    std::optional<LocationMenuActions> activeWindowActions();

    // Opens the add-location sheet (the pin button, the menu's add command).
    void showEditor();

    QToolBar* toolbar() const { return m_toolbar; }
    LocationArrowButton* arrowButton() const { return m_arrow; }
    LocationPinButton* pinButton() const { return m_pin; }
    RecentsMenu* recentsMenu() const { return m_recents; }
    AppearanceMenu* appearanceMenu() const { return m_appearance; }
    RefinePrompt* refinePrompt() const { return m_refine; }
    // The add-location sheet while it is open, else null.
    LocationEditorView* editor() const;

Q_SIGNALS:
    // The recents menu's "Manage Recents…": the owner opens the recents window.
    void recentsRequested();

private:
    void takeDeviceRefine();
    // The name of the recent the clock shows, if it shows one.
    std::optional<QString> shownRecentName() const;

    QMainWindow* m_window;
    ClockViewModel& m_model;
    Preferences& m_preferences;
    QToolBar* m_toolbar = nullptr;
    LocationArrowButton* m_arrow = nullptr;
    LocationPinButton* m_pin = nullptr;
    RecentsMenu* m_recents = nullptr;
    AppearanceMenu* m_appearance = nullptr;
    RefinePrompt* m_refine = nullptr;
    QPointer<LocationEditorView> m_editor;
};
