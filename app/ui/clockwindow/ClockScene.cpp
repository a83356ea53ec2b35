/*
 * Joins the clock model to the one clock window and to the commands that act on it. The commands
 * exist from construction, before any window does, and model signals keep their enabled state
 * current. The first open builds the window, its location controls and the links that copy model
 * values into titles and readouts; later opens only bring the same window forward. Requests the
 * scene can't answer itself, such as showing the recents or settings windows, leave it as signals.
 */
#include "clockwindow/ClockScene.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "VelmoraBuildInfo.h"
#include "clockcheck/CheckClockButton.h"
#include "clockcheck/TimeStatusDot.h"
#include "clockwindow/ClockCommands.h"
#include "clockwindow/ClockLayout.h"
#include "clockwindow/ClockWindow.h"
#include "clockwindow/ClockWindowControls.h"
#include "clockwindow/ContentView.h"
#include "readouts/ReadoutsView.h"
#include "splash/SplashScreen.h"
#include "widgets/Clipboard.h"
#include "windows/WindowChrome.h"

#include <QtCore/QTimeZone>
#include <QtGui/QAction>

ClockScene::ClockScene(ClockViewModel& model, Preferences& preferences, ReduceMotion* reduceMotion, SplashTurn* splash,
                       QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_preferences(preferences)
    , m_reduceMotion(reduceMotion)
    , m_splash(splash)
    , m_commands(new ClockCommands(this))
{
    connect(m_commands->copyTimes(), &QAction::triggered, this, &ClockScene::copyTimes);
    connect(m_commands->checkClock(), &QAction::triggered, &m_model, &ClockViewModel::restartTimeChecks);
    // What enables the commands: the clock check's state, and whether a place is shown.
    for (auto changed : {&ClockViewModel::timeCheckChanged, &ClockViewModel::checksRunningChanged,
                         &ClockViewModel::locationSourceChanged, &ClockViewModel::deviceLocationChanged,
                         &ClockViewModel::savedLocationsChanged})
        connect(&m_model, changed, this, &ClockScene::refreshCommands);
    // The signals above report only later changes, so the starting state has to be set once by
    // hand.
    refreshCommands();
}

ClockScene::~ClockScene()
{
    // The window is built without a parent, so the scene owns it. The controls are its children
    // and go with it. Before the first open the pointer is null and the delete does nothing.
    delete m_window;
}

void ClockScene::refreshCommands()
{
    // Two states block a new check: checking is turned off, or at least one check is still
    // running. The command comes back when the count returns to 0, through the
    // checksRunningChanged signal.
    m_commands->checkClock()->setDisabled(m_model.timeCheck().is<TimeCheckState::Off>() || m_model.checksRunning() > 0);
    // The report names its place and that place's sidereal time, so it waits for a place; the
    // tooltip says so while it waits.
    const bool hasPlace = m_model.shownPlace().has_value();
    m_commands->copyTimes()->setEnabled(hasPlace);
    m_commands->copyTimes()->setToolTip(hasPlace ? QString() : copyTimesWaitingText());
}

std::optional<LocationMenuActions> ClockScene::activeLocationActions() const
{
    // The controls are made together with the window, so before the first open there is nothing to
    // offer.
    return m_controls ? m_controls->activeWindowActions() : std::nullopt;
}

QString ClockScene::copyTimesWaitingText()
{
    //: Tooltip of the disabled Copy Times command; %1 is the word for the computer (Mac, computer)
    return tr("Copy Times waits for a place: the report gives the place and its sidereal time. Choose a location, "
              "or allow access to this %1's position.")
        .arg(PlatformWords::device());
}

void ClockScene::copyTimes()
{
    // The model gives no report when it can't make one, and then the clipboard keeps what it held.
    // This matters because the slot is public and can be called without going through the disabled
    // command.
    if (const auto report = m_model.copyTimes(m_model.now(), QTimeZone::systemTimeZone()))
        Clipboard::copy(*report);
}

void ClockScene::open()
{
    // Closing only hides the window, so the pointer stays set and a later open skips the build.
    // Titles, readouts and connections are therefore set up once.
    if (!m_window)
        build();
    WindowChrome::bringForward(m_window);
}

void ClockScene::build()
{
    // The lambdas below capture this reference to the model itself, not a local copy, so they
    // remain valid after build returns for as long as the model lives.
    ClockViewModel& vm = m_model;
    auto* readouts = new ReadoutsView(*vm.readouts(), m_preferences, m_reduceMotion, [&vm] { vm.restartTimeChecks(); });
    auto* window = new ClockWindow(readouts, m_preferences, ClockLayout::standard());
    window->addContextAction(m_commands->copyTimes());
    // The location toolbar, sheet and questions.
    m_controls = new ClockWindowControls(window, vm, m_preferences);
    connect(m_controls, &ClockWindowControls::recentsRequested, this, &ClockScene::recentsRequested);
    // The splash covers only the readouts, which keep ticking beneath it.
    if (m_splash)
        new SplashScreen(&window->content(), *m_splash, QString::fromLatin1(VelmoraBuildInfo::name), std::nullopt,
                         m_reduceMotion);

    // Each of these reads the current value from the model instead of taking it from a signal. The
    // same function can then serve both the first fill and every later change, and two signals can
    // share one.
    const auto showTitles = [window, &vm] { window->setTitles(vm.windowTitle(), vm.windowSubtitle()); };
    const auto showCheck = [readouts, &vm] { readouts->setTimeCheck(vm.timeCheck(), vm.checksRunning() > 0); };
    const auto showKind = [readouts, &vm] { readouts->setSiderealKind(vm.siderealKind()); };
    const auto showZone = [readouts, &vm] { readouts->setLocalZoneName(vm.localZoneName()); };
    const auto showNotice = [readouts, &vm] { readouts->setLocationNotice(vm.locationNotice()); };
    showTitles();
    showCheck();
    showKind();
    showZone();
    showNotice();
    // The window or the readouts are the context object of these connections, so Qt drops them
    // when that widget is destroyed and no lambda runs with a dangling pointer.
    connect(&vm, &ClockViewModel::windowTitleChanged, window, showTitles);
    connect(&vm, &ClockViewModel::windowSubtitleChanged, window, showTitles);
    connect(&vm, &ClockViewModel::timeCheckChanged, readouts, showCheck);
    connect(&vm, &ClockViewModel::checksRunningChanged, readouts, showCheck);
    connect(&vm, &ClockViewModel::siderealKindChanged, readouts, showKind);
    connect(&vm, &ClockViewModel::localZoneNameChanged, readouts, showZone);
    connect(&vm, &ClockViewModel::locationNoticeChanged, readouts, showNotice);
    connect(&readouts->statusDot(), &TimeStatusDot::openSettingsRequested, this, &ClockScene::openSettingsRequested);
    // The pointer is set before the signal goes out, so a receiver that asks the scene for its
    // window already gets this one. The window isn't shown yet at this point; open does that after
    // build returns.
    m_window = window;
    Q_EMIT windowBuilt(window);
}
