// The clock window scene: the one clock window bound to the clock model, and the menu commands
// that act on it. Closing the window only hides it; opening it again shows the same window.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class AboutMenuItems;
class ClockCommands;
class ClockViewModel;
class ClockWindow;
class Preferences;
class ReduceMotion;
class SplashTurn;

class ClockScene : public QObject {
    Q_OBJECT

public:
    // `model`, `preferences`, `reduceMotion` (may be null) and `splash` must outlive the scene.
    // `splash` is the application's one splash turn; null shows no splash.
    // `openRecents` opens the recents window (the window's recents menus manage through it).
    ClockScene(ClockViewModel& model, Preferences& preferences, ReduceMotion* reduceMotion,
               SplashTurn* splash = nullptr, std::function<void()> openRecents = {}, QObject* parent = nullptr);
    ~ClockScene() override;

    ClockCommands& commands() const { return *m_commands; }
    AboutMenuItems& aboutItems() const { return *m_about; }
    // The clock window once opened (it stays, hidden, after it was closed).
    ClockWindow* window() const { return m_window; }

    // Shows the clock window, building it the first time, and brings it forward.
    void open();
    // Puts the report of the shown place's times on the clipboard; nothing without a place.
    void copyTimes();

Q_SIGNALS:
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
    std::function<void()> m_openRecents;
    ClockCommands* m_commands;
    AboutMenuItems* m_about;
    QPointer<ClockWindow> m_window;
};
