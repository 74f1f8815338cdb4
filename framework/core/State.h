#pragma once

#include "engine/core/Object.h"
#include "framework/core/IDisposable.h"
#include "framework/core/Inject.h"

namespace Game::Core {

// Base of every state. Each family derives an abstract base that marks its injected fields
// (the controller, the timer, ...); a state subscribes in Initialize and removes exactly
// those subscriptions in Dispose.
class State : public Engine::Object, public Injection::Injectable, public IDisposable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

} // namespace Game::Core
