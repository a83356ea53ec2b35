// The clock window scene: the one clock window bound to the clock model, and the clock's menu
// commands that act on it. Closing the window only hides it; opening it again shows the same window.
#pragma once

#include "location/LocationMenuActions.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <optional>

class ClockCommands;
class ClockViewModel;
class ClockWindow;
class ClockWindowControls;
class Preferences;
class ReduceMotion;
class SplashTurn;

class ClockScene : public QObject {
    Q_OBJECT

public:
    // `model`, `preferences`, `reduceMotion` (may be null) and `splash` must outlive the scene.
    // `splash` is the application's one splash turn; null shows no splash.
    ClockScene(ClockViewModel& model, Preferences& preferences, ReduceMotion* reduceMotion,
               SplashTurn* splash = nullptr, QObject* parent = nullptr);
    ~ClockScene() override;

    ClockCommands& commands() const { return *m_commands; }
    // The clock window once opened (it stays, hidden, after it was closed).
    ClockWindow* window() const { return m_window; }
    // What the clock window offers the Location menu while it is the active window; none otherwise.
    std::optional<LocationMenuActions> activeLocationActions() const;

public Q_SLOTS:
    // Shows the clock window, building it the first time, and brings it forward.
    void open();
    // Puts the report of the shown place's times on the clipboard; nothing without a place.
    void copyTimes();
    // The disabled Copy Times command's tooltip: why it waits.
    static QString copyTimesWaitingText();

Q_SIGNALS:
    // The window was made, before it first shows (the application gives it its menu bar).
    void windowBuilt(ClockWindow* window);
    // The window's recents menu asks for the recents window.
    void recentsRequested();
    // The clock-check popover's "Open Settings…" (shown while the check is off): the application
    // opens the settings window in answer.
    void openSettingsRequested();

private:
    void build();
    void refreshCommands();

    ClockViewModel& m_model;
    Preferences& m_preferences;
    ReduceMotion* m_reduceMotion;
    SplashTurn* m_splash;
    ClockCommands* m_commands;
    QPointer<ClockWindow> m_window;
    QPointer<ClockWindowControls> m_controls;
};
