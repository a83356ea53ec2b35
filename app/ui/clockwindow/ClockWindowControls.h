// The clock window's location controls: the toolbar group (device location, add a location, the
// recents menu, the appearance menu), the add-location sheet, the refine question, and the
// Location menu and appearance picker of the menu bar acting on this window.
#pragma once

#include "location/LocationMenuActions.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <optional>

class AppearanceCommands;
class AppearanceMenu;
class ClockViewModel;
class LocationArrowButton;
class LocationCommands;
class LocationEditorView;
class LocationPinButton;
class Preferences;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class RecentsMenu;
class RefinePrompt;

class ClockWindowControls : public QObject {
    Q_OBJECT

public:
    // Installs the toolbar group on `window` (which owns the controls). `openRecents` opens the
    // recents window. The model and the preferences must outlive the window.
    ClockWindowControls(QMainWindow* window, ClockViewModel& model, Preferences& preferences,
                        std::function<void()> openRecents);

    // Adds the Location menu to `menuBar`, before `before` (else at the end). Every menu bar that
    // shows it may have one; each acts on this window while it is the active window.
    LocationCommands* installLocationMenu(QMenuBar* menuBar, QAction* before = nullptr);
    // Adds the appearance picker to a View menu, before `before` (else at the end).
    AppearanceCommands* installAppearanceCommands(QMenu* viewMenu, QAction* before = nullptr);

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

private:
    void takeDeviceRefine();

    QMainWindow* m_window;
    ClockViewModel& m_model;
    Preferences& m_preferences;
    std::function<void()> m_openRecents;
    QToolBar* m_toolbar = nullptr;
    LocationArrowButton* m_arrow = nullptr;
    LocationPinButton* m_pin = nullptr;
    RecentsMenu* m_recents = nullptr;
    AppearanceMenu* m_appearance = nullptr;
    RefinePrompt* m_refine = nullptr;
    QPointer<LocationEditorView> m_editor;
};
