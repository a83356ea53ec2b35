// How the clock model's parts publish a value: assign and notify only when it changes, so
// observers redraw only what did.
#pragma once

template<typename Owner, typename T>
void publishChange(Owner* owner, T& member, const T& value, void (Owner::*changed)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(owner->*changed)();
}
