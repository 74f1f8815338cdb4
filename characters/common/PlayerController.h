#pragma once

#include <memory>

#include "characters/common/StaffController.h"
#include "characters/player/PlayerView.h"
#include "characters/player/RideView.h"
#include "data/config/InventoryType.h"
#include "data/config/RideType.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Core {
template <class T> class StateManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level::Player {
class PlayerState;
}

namespace Game {
class GameManager;
}

namespace Game::Level {

// The player's character: its walking model, its state machine, the mounted ride with the
// ride's own goods holder, and the notifications that it stands or walks. The game manager's
// nearest-pad searches measure from its figure (View).
class PlayerController : public StaffController {
public:
    // An unbuilt player (no figure, no states), as the game manager's registry may hold.
    PlayerController();
    // Built by the play state from the saved skin's figure; the context gives the game view,
    // the game manager and the tuning values.
    PlayerController(Engine::Ref<PlayerView> view, const Injection::Context& context);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    PlayerView* GetPlayerView() const { return _view.Get(); }
    Engine::Ref<RideView> Ride_View() const { return _ride; }

    Engine::Ref<Engine::Transform> InventoryHolder() const override;
    Engine::Ref<Engine::Transform> RideInventoryHolder() const;
    // The ride's holder while goods ride on the mount (posing it), else the figure's own.
    Engine::Ref<Engine::Transform> GetInventoryHolder();
    // Where a good flying onto the player lands: the chosen holder plus index good heights up.
    Engine::Vector3 GetInventoryPosition(const InventoryController& inventory, int index);
    int Area() const override { return -1; }
    int InventoryMax() const override { return Model->InventoryMax; }
    Config::InventoryType TargetInventory() const override { return _targetInventory; }
    void SetTargetInventory(Config::InventoryType type) override { _targetInventory = type; }

    // Poses the ride holder for the ride in use and answers whether goods ride on the mount.
    bool IsRideInventoryHolder();
    void CreateRideView(Config::RideType ride);
    void DestroyRideView(bool isCreate);
    void SwitchRide();

    // Switches the state machine, then writes the state's class name into the view.
    void SwitchToState(std::unique_ptr<Player::PlayerState> state);
    Player::PlayerState* CurrentState() const;

    // "Player_ON_IDLE" / "Player_ON_WALK" on the bus, always with true.
    void FireIdle();
    void FireWalk();

    // Ends the current state, then destroys the mount and the figure.
    void Dispose() override;

private:
    void ResetRiderPose();
    Engine::Transform* RiderModel() const;

    Engine::Ref<PlayerView> _view;
    Engine::Ref<RideView> _ride;
    Config::InventoryType _targetInventory = Config::InventoryType::None;
    UI::GameView* _gameView = nullptr;
    GameManager* _gameManager = nullptr;
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<Player::PlayerState>> _stateManager;
};

} // namespace Game::Level
