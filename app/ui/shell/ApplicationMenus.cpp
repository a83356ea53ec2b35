#include "shell/ApplicationMenus.h"

#include "about/AboutMenuItems.h"
#include "about/AboutPanel.h"
#include "appearance/AppearanceCommands.h"
#include "appearance/NightVisionCommand.h"
#include "clockcheck/CheckClockButton.h"
#include "clockcheck/ClockCheckCommands.h"
#include "clockwindow/ClockCommands.h"
#include "clockwindow/ClockRecentsMenu.h"
#include "clockwindow/ClockScene.h"
#include "clockwindow/ClockWindow.h"
#include "location/LocationCommands.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <utility>

namespace {

// Set on a window once it has the application's commands.
const char* const installedProperty = "velmoraCommandsInstalled";

// The platform's keys for a standard command, or `fallback` where the platform has none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

} // namespace

ApplicationMenus::ApplicationMenus(ClockScene& clock, ClockViewModel& model, Preferences& preferences, HelpContent help,
                                   QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_model(model)
    , m_preferences(preferences)
    , m_help(std::move(help))
{
    m_newWindow = new QAction(tr("New Window"), this);
    m_newWindow->setShortcuts(standardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    // Every window closes from the keyboard, the clock window too (the clock keeps running).
    m_closeWindow = new QAction(tr("Close Window"), this);
    m_closeWindow->setShortcuts(standardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    connect(m_closeWindow, &QAction::triggered, this, [] {
        if (QWidget* window = QApplication::activeWindow())
            window->close();
    });
    m_quit = new QAction(tr("Quit"), this);
    m_quit->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    m_quit->setMenuRole(QAction::QuitRole);
    connect(m_quit, &QAction::triggered, qApp, &QApplication::quit);
    m_settings = new QAction(tr("Preferences…"), this);
    m_settings->setShortcuts(standardKeys(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    m_settings->setMenuRole(QAction::PreferencesRole);
    m_targets = new QAction(tr("Targets…"), this);
    m_targets->setShortcuts(standardKeys(QKeySequence::AddTab, QKeySequence(Qt::CTRL | Qt::Key_T)));
    m_nightVision = new NightVisionCommand(m_preferences, std::nullopt, this);
    m_about = new AboutMenuItems(this);
    m_helpShortcuts = std::make_unique<QMenu>();
    if (m_help)
        m_help(m_helpShortcuts.get());
    // The about panel is the library's window: it gets the commands once it exists.
    connect(m_about->about(), &QAction::triggered, this, [this] {
        QWidget* panel = AboutPanel::window();
        if (panel && !panel->property(installedProperty).toBool())
            install(panel);
    });
#ifdef Q_OS_MACOS
    m_sharedMenuBar = std::make_unique<QMenuBar>(nullptr);
    fill(m_sharedMenuBar.get());
#endif
}

// Defined here because the header only declares QMenuBar, and unique_ptr needs the complete type
// to delete it.
ApplicationMenus::~ApplicationMenus() = default;

void ApplicationMenus::install(QWidget* window)
{
    window->setProperty(installedProperty, true);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        fill(main->menuBar());
        return;
    }
    // A key bound twice in one window would do neither command.
    QList<QKeySequence> taken;
    for (const QAction* own : window->actions())
        taken << own->shortcuts();
    for (QAction* command : shortcutCommands()) {
        const QList<QKeySequence> keys = command->shortcuts();
        if (std::none_of(keys.begin(), keys.end(), [&taken](const QKeySequence& key) { return taken.contains(key); }))
            window->addAction(command);
    }
}

QList<QAction*> ApplicationMenus::shortcutCommands() const
{
    QList<QAction*> commands{m_newWindow, m_closeWindow, m_quit,       m_clock.commands().copyTimes(),
                             m_settings,  m_targets,     m_nightVision};
    for (QAction* help : m_helpShortcuts->actions()) {
        if (!help->shortcut().isEmpty())
            commands.append(help);
    }
    return commands;
}

void ApplicationMenus::fill(QMenuBar* menuBar)
{
    ClockCommands& clock = m_clock.commands();

    QMenu* file = menuBar->addMenu(tr("&File"));
    file->addAction(m_newWindow); // NewWindowCommand
    file->addAction(m_closeWindow);
    file->addSeparator();
    file->addAction(m_quit);

    QMenu* edit = menuBar->addMenu(tr("&Edit"));
    edit->addAction(clock.copyTimes()); // CopyCommands, after the (empty) pasteboard group
    edit->setToolTipsVisible(true);     // a disabled Copy Times says why
    edit->addSeparator();
    edit->addAction(m_settings); // Linux desktops keep the settings here; macOS in the application menu

    QMenu* view = menuBar->addMenu(tr("&View"));
    new AppearanceCommands(view, m_preferences);                    // AppearanceCommands: the picker and a divider
    view->insertAction(view->actions().constLast(), m_nightVision); // night vision, beside the appearance
    view->addActions({clock.zoomIn(), clock.zoomOut(), clock.actualSize()}); // ZoomCommands
    ClockCheckCommands::place(view, clock.checkClock());                     // ClockCheckCommands
    view->addSeparator();
    view->addAction(m_targets);
    connect(view, &QMenu::aboutToShow, &clock, &ClockCommands::refreshZoom);

    new LocationCommands( // LocationCommands, acting on the active clock window
        menuBar, tr("Use Device Location"), tr("Add Location…"), std::nullopt,
        [this] { return m_clock.activeLocationActions(); },
        [this](QMenu* recents) {
            ClockRecentsMenu::content(m_model, [this] { Q_EMIT recentsRequested(); }).fill(recents);
        });

    QMenu* help = menuBar->addMenu(tr("&Help"));
    if (m_help)
        m_help(help);     // TarnwickHelpCommand
    m_about->place(help); // AboutCommand, About Qt
}
