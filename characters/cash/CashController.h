#pragma once

#include <memory>

#include "characters/cash/CashView.h"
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

class CashState;
class CashFlyToPileState;
class CashFlyToPlayerState;
class CashIdleState;

// One banknote pack in the world: its pooled view and the little state machine of its flight.
// The cash module owns every pack it made; a pack outlives its view (which goes back to the
// pool) and may be handed a fresh one. A pack keeps one pile flight, one flight to the
// collector and one idle state for all its flights (a busy hotel switches hundreds of packs a
// frame); each flight starts afresh, so nothing of an earlier one (its effect flag, its
// timers) carries into the next. A payment coin's flight is made new each time.
class CashController : public Engine::Object, public IDisposable {
public:
    CashController(Engine::Ref<CashView> view, Engine::Vector3 position, const Injection::Context& context);
    ~CashController() override;
    CashController(const CashController&) = delete;
    CashController& operator=(const CashController&) = delete;

    // The pack is done: landed to vanish, or reached the player or the pet.
    Engine::Event<CashController*> REMOVE_CASH;

    Engine::Ref<CashView> View;

    void Reset(Engine::Ref<CashView> view, Engine::Vector3 position);
    void FlyToPlayer(bool isPet);
    void FlyToPile(Engine::Vector3 endPosition, bool isVip, bool isRemove);
    void FlyToRemove(Engine::Vector3 endPosition);
    void Idle();
    void FireRemoveCash();
    void Dispose() override;

    CashState* CurrentState() const;
    Engine::Transform* Transform() const;
    Engine::Transform* Rotation() const;

private:
    void Place(Engine::Vector3 position);

    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    // Before the machine: they outlive it, as its current state may be one of them.
    std::unique_ptr<CashFlyToPileState> _pileFlight;
    std::unique_ptr<CashFlyToPlayerState> _playerFlight;
    std::unique_ptr<CashIdleState> _idle;
    std::unique_ptr<Core::StateManager<CashState>> _stateManager;
};

} // namespace Game::Level
