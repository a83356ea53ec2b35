// The application's menu bar, declared in one place in the order the user finds it: File, Edit,
// View, Location, Help. On macOS the roles move Settings, Quit and About into the application menu.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class AboutMenuItems;
class ClockScene;
class ClockViewModel;
class NightVisionCommand;
class Preferences;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every window with a menu bar gets the same menus over one set of commands, and every other
// window the commands' shortcuts, so the application's commands work from whichever window is
// active. A command is enabled exactly when it can act: Copy Times while a place is shown, the
// clock check while it is on and idle, zoom while a clock window is active, the Location menu's
// two commands while a clock window is active.
class ApplicationMenus : public QObject {
    Q_OBJECT

public:
    // Fills a Help menu, once for each menu bar, with the help content that comes before the
    // About items (toolbar help, links, privacy, the update check).
    using HelpContent = std::function<void(QMenu* help)>;

    // All must outlive the menus.
    ApplicationMenus(ClockScene& clock, ClockViewModel& model, Preferences& preferences, HelpContent help = {},
                     QObject* parent = nullptr);
    ~ApplicationMenus() override;

    // Gives a window of the application its commands: the whole menu bar to a main window, the
    // shortcuts to any other (but none whose keys the window already uses for a command of its own).
    void install(QWidget* window);
    // The whole menu bar.
    void fill(QMenuBar* menuBar);

    QAction* newWindow() const { return m_newWindow; }
    // "Close Window", which closes the active window.
    QAction* closeWindow() const { return m_closeWindow; }
    QAction* quit() const { return m_quit; }
    // "Preferences…", which opens the settings window.
    QAction* settings() const { return m_settings; }
    // "Targets…" in the View menu, which opens the Targets window.
    QAction* targets() const { return m_targets; }
    NightVisionCommand* nightVision() const { return m_nightVision; }
    AboutMenuItems& aboutItems() const { return *m_about; }
    // The commands whose shortcuts work in windows without a menu bar, the help content's (F1)
    // among them.
    QList<QAction*> shortcutCommands() const;

Q_SIGNALS:
    // Manage Recents… in the Location menu.
    void recentsRequested();

private:
    ClockScene& m_clock;
    ClockViewModel& m_model;
    Preferences& m_preferences;
    HelpContent m_help;
    QAction* m_newWindow;
    QAction* m_closeWindow;
    QAction* m_quit;
    QAction* m_settings;
    QAction* m_targets;
    NightVisionCommand* m_nightVision;
    AboutMenuItems* m_about;
    // macOS shows one menu bar for the application: this one serves windows without their own.
    std::unique_ptr<QMenuBar> m_sharedMenuBar;
    // The help content, filled once off screen, whose commands with keys serve windows without a menu bar.
    std::unique_ptr<QMenu> m_helpShortcuts;
};
