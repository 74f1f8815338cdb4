#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::UI::Pool {

// What owners of a pool see of it besides the typed Get and Release.
class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;
    virtual Engine::Ref<Engine::Transform> Content() const = 0;
    virtual int CountInstances() const = 0;
    virtual void ReleaseAllInstances() = 0;
    virtual void Dispose() = 0;
};

} // namespace Game::UI::Pool
