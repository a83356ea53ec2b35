// A clock model for window tests: preferences on a private file, no services (no timer, location
// service or clock checks), a fixed clock; it can be rebuilt on the same file, as at a new start.
#pragma once

#include "ClockViewModel.h"
#include "preferences/Preferences.h"

#include <QtCore/QTemporaryDir>

#include <memory>

class ClockFixture {
public:
    // 2023-11-14 22:13:20 UTC.
    static constexpr double startInstant = 1700000000.0;

    ClockFixture();
    ~ClockFixture();

    ClockViewModel& model() { return *m_model; }
    Preferences& preferences() { return *m_preferences; }

    // A fresh store and model over the same preferences file.
    void restart();

private:
    void start();

    QTemporaryDir m_folder;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<ClockViewModel> m_model;
};
