#pragma once

#include "engine/core/Object.h"
#include "framework/core/IDisposable.h"
#include "framework/core/Inject.h"

namespace Game::Level {

// One slice of a running hotel level. Initialize subscribes what the module listens to and
// builds its controllers; Dispose removes exactly those subscriptions, disposes the
// controllers and releases the module's pooled objects. Modules are never reused.
class BaseModule : public Engine::Object, public Injection::Injectable, public IDisposable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

} // namespace Game::Level
