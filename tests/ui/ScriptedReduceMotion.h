// The desktop's reduce-motion setting as a test sets it: off until told otherwise.
#pragma once

#include "appearance/ReduceMotion.h"

class ScriptedReduceMotion : public ReduceMotion {
public:
    bool on = false;
    bool isOn() const override { return on; }
    // Changes the setting and tells the observers, as the desktop does.
    void set(bool value)
    {
        on = value;
        Q_EMIT changed(value);
    }
};
