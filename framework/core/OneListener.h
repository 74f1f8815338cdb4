#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/BaseOneListener.h"

namespace Events {

// A listener list of callbacks taking Args (none for the timer's ticks, the new state for
// a state machine's CHANGE_STATE).
template <class... Args> class OneListener : public BaseOneListener<Engine::Delegate<void(Args...)>> {
public:
    void Invoke(const Args&... args) { this->InvokeAll(args...); }
};

} // namespace Events
