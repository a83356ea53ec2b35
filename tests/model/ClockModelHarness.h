// A clock model wired to scripted parts: an in-memory preferences store, a time source answered
// by hand, a scripted location service, a place namer answered by hand, virtual-time waits, a
// manual clock and a tick timer that fires only when the test says so.
#pragma once

#include "ClockViewModel.h"
#include "ManualWaitScheduler.h"
#include "ScriptedLocationManager.h"
#include "ScriptedTimeSource.h"
#include "platform/SystemEvents.h"
#include "preferences/Preferences.h"

#include <QtCore/QPromise>

#include <memory>
#include <vector>

class ClockModelHarness {
public:
    // 2023-11-14 22:13:20 UTC.
    static constexpr double startInstant = 1700000000.0;

    struct Options {
        bool startServices = true;
        bool withNamer = true;
        bool hasLocationSource = true;
    };

    ClockModelHarness();
    ~ClockModelHarness();

    // Builds the model (once); the preferences may be set up before.
    ClockViewModel& start(Options options);
    ClockViewModel& start() { return start(Options{}); }
    ClockViewModel& model() { return *m_model; }
    void destroyModel() { m_model.reset(); }

    // The manual clock.
    double clock = startInstant;
    // Moves the clock and fires the tick timer once.
    void advanceAndTick(double seconds);
    bool timerRunning() const { return m_timerAlive != nullptr && *m_timerAlive; }
    int timersStarted() const { return m_timersStarted; }

    // Name lookups the model asked for and the test has not answered, oldest first.
    struct Lookup {
        QGeoCoordinate position;
        std::unique_ptr<QPromise<std::optional<QString>>> promise;
    };
    std::vector<Lookup> lookups;
    int lookupsAsked = 0;
    // Answers the oldest pending lookup and lets the model see the answer.
    void answerLookup(const std::optional<QString>& name);

    // Runs the event loop until asynchronous results have reached the model.
    static void settle();
    // Every server asked so far answers with `offset` (20 ms round trip), or none answers.
    void answerChecks(double offset);
    void failChecks();

    Preferences preferences;
    std::shared_ptr<ScriptedTimeSource> timeSource = std::make_shared<ScriptedTimeSource>();
    ScriptedLocationManager* location = nullptr; // owned by the model's provider
    ManualWaitScheduler waits;
    SystemEvents systemEvents;

private:
    std::function<void()> m_fire;
    std::shared_ptr<bool> m_timerAlive;
    int m_timersStarted = 0;
    std::unique_ptr<ClockViewModel> m_model;
};
