#pragma once

#include <memory>

#include "characters/goods/InventoryView.h"
#include "data/config/InventoryType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/core/IDisposable.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

class InventoryState;

// A carried good (a jug of wine, a bucket, a saddle ...): its kind, its scene object and a
// two-state machine, lying still or flying straight to a point. Its owner (the goods logistics,
// a guest's special place) creates it from the kind's template, stacks it, flies it and removes
// it. A good made without a context (stack layout only) has no states.
class InventoryController : public Engine::Object, public IDisposable {
public:
    InventoryController();
    InventoryController(Config::InventoryType type, Engine::Ref<InventoryView> view);
    InventoryController(Engine::Ref<InventoryView> view, Config::InventoryType type,
                        const Injection::Context& context);
    ~InventoryController() override;
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // The good reached the end of a flight (every flight announces its end).
    Engine::Event<InventoryController*> ON_FLY_END;
    // The good is to be removed by its owner.
    Engine::Event<InventoryController*> ON_REMOVE;

    Config::InventoryType Type = Config::InventoryType::None;
    Engine::Ref<InventoryView> View;

    void Idle();
    void Fly(Engine::Vector3 endPosition, float flightTime);
    void FireFlyEnd();
    void FireRemove();
    void Dispose() override;

    InventoryState* CurrentState() const;
    // The good's height on a stack (0 without a view).
    float InventoryHeight() const { return View ? View->InventoryHeight : 0.0f; }
    // Lives as long as the good: a flight's end reaches the good only while it lives.
    std::weak_ptr<const int> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<InventoryState>> _stateManager;
};

} // namespace Game::Level
