/*
 * Builds a ClockViewModel whose surroundings the test controls: clock, tick timer, time source,
 * location source, place names and waits. start() wires these in, and the model then calls back
 * into the harness. A test moves the clock or answers a pending check or lookup; the answering
 * methods then run the event loop so that the model sees the result before they return.
 */
#include "ClockModelHarness.h"

#include "QuietSystemEvents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

namespace {

// Tells the harness whether the timer it handed out still exists.
class TimerHandle : public QObject {
public:
    // The flag is shared with the harness, so it can still be read after the model has destroyed
    // the handle to stop its timer.
    explicit TimerHandle(std::shared_ptr<bool> alive) : m_alive(std::move(alive)) { *m_alive = true; }
    ~TimerHandle() override { *m_alive = false; }

private:
    std::shared_ptr<bool> m_alive;
};

} // namespace

ClockModelHarness::ClockModelHarness() : systemEvents(quietSystemEvents())
{
    timeSource->hold(true); // checks stay running until the test answers them
}

ClockModelHarness::~ClockModelHarness()
{
    // The model holds pointers into this harness and callbacks that capture `this`, so it goes
    // first, while the other members still exist.
    m_model.reset();
}

ClockViewModel& ClockModelHarness::start(Options options)
{
    ClockViewModel::Dependencies dependencies;
    dependencies.preferences = &preferences;
    dependencies.startServices = options.startServices;
    dependencies.timeSource = timeSource;
    auto manager = std::make_unique<ScriptedLocationManager>(options.hasLocationSource);
    // The pointer is taken before ownership moves to the model, and is valid only as long as the
    // model keeps the manager.
    location = manager.get();
    dependencies.locationManager = std::move(manager);
    if (options.withNamer) {
        dependencies.placeNamer = [this](const QGeoCoordinate& position) {
            auto promise = std::make_unique<QPromise<std::optional<QString>>>();
            promise->start();
            auto future = promise->future();
            lookups.push_back({position, std::move(promise)});
            ++lookupsAsked;
            return future;
        };
    }
    dependencies.systemEvents = &systemEvents;
    dependencies.now = [this] { return clock; };
    dependencies.tickTimer = [this](std::function<void()> fire) -> std::unique_ptr<QObject> {
        ++m_timersStarted;
        m_fire = std::move(fire);
        // Each timer gets a flag of its own, so an old handle destroyed after its replacement was
        // made cannot mark the new timer as stopped.
        m_timerAlive = std::make_shared<bool>(false);
        return std::make_unique<TimerHandle>(m_timerAlive);
    };
    dependencies.waits = &waits;
    m_model = std::make_unique<ClockViewModel>(std::move(dependencies));
    return *m_model;
}

void ClockModelHarness::advanceAndTick(double seconds)
{
    // Fires at most once however far the clock moves: 3600 s is one late tick, not 3600.
    clock += seconds;
    if (timerRunning())
        m_fire();
}

void ClockModelHarness::answerLookup(const std::optional<QString>& name)
{
    if (lookups.empty())
        return;
    // The entry is taken out before the promise finishes, because a continuation may ask for
    // another lookup and change the list.
    auto promise = std::move(lookups.front().promise);
    lookups.erase(lookups.begin());
    promise->addResult(name);
    promise->finish();
    settle();
}

void ClockModelHarness::settle()
{
    // A result passes through a few queued continuations (the source, the check, the model).
    for (int round = 0; round < 8; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ClockModelHarness::answerChecks(double offset)
{
    timeSource->answerAll(offset, 0.02);
    timeSource->release();
    settle();
}

void ClockModelHarness::failChecks()
{
    timeSource->answerNone();
    timeSource->release();
    settle();
}
