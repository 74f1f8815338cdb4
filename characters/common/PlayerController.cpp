/*
 * Builds the player around its figure, with a child context that the states are injected from, and
 * manages the mount. Mounting and dismounting change the walk speed, the rider's pose and the
 * goods holder together, then tell the game manager. State changes go through SwitchToState, which
 * keeps the view's state name in step.
 */
#include "characters/common/PlayerController.h"

#include <any>
#include <string>
#include <typeinfo>

#include "characters/goods/InventoryController.h"
#include "characters/player/PlayerState.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "framework/core/TypeName.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

namespace {

using Config::RideType;

template <class T> T* Optional(const Injection::Context& context) {
    // Asks before getting, so a type that was never installed gives null instead of a failed
    // lookup.
    return context.Contains(typeid(T)) ? &context.Get<T>() : nullptr;
}

// The class name without its namespaces ("PlayerCleaningState").
std::string ClassName(const Player::PlayerState& state) {
    // typeid on a reference to a polymorphic object gives the derived class, so the concrete
    // state's name comes out.
    const std::string qualified = Injection::TypeName(typeid(state));
    const std::size_t colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

} // namespace

PlayerController::PlayerController() = default;

PlayerController::PlayerController(Engine::Ref<PlayerView> view, const Injection::Context& context)
    : _view(view) {
    View = view;
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    // The player is registered in its own context before the state manager is injected from it.
    _context->InstallByType<PlayerController>(*this);
    _stateManager = std::make_unique<Core::StateManager<Player::PlayerState>>();
    _injector->Inject(*_stateManager);
    _gameView = Optional<UI::GameView>(context);
    _gameManager = Optional<GameManager>(context);
    const Config::GameConfig* config = Optional<Config::GameConfig>(context);
    // Tuning from the context wins; the config is loaded only when the context has none.
    const Config::GameConfig& tuning = config != nullptr ? *config : Config::GameConfig::Load();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    Model =
        std::make_unique<UnitModel>(tuning.PlayerWalkSpeed, static_cast<float>(tuning.PlayerRotationSpeed),
                                    hub.GetPlayerInventoriesMax());
    // Replaces the walk speed just given to the model with the hub's speed for going without a
    // ride, the same value that dismounting restores.
    Model->WalkSpeed = hub.GetAdditionSpeed(RideType::None);
}

PlayerController::~PlayerController() {
    // Only the state is ended here; destroying the mount and the figure is left to Dispose().
    if (_stateManager) _stateManager->Dispose();
}

Engine::Ref<Engine::Transform> PlayerController::InventoryHolder() const {
    return _view ? _view->InventoryHolder : nullptr;
}

Engine::Ref<Engine::Transform> PlayerController::RideInventoryHolder() const {
    return _view ? _view->RideInventoryHolder : nullptr;
}

Engine::Ref<Engine::Transform> PlayerController::GetInventoryHolder() {
    // The check also poses the ride's holder, so the position read from the holder afterwards is
    // already the right one for the ride.
    return IsRideInventoryHolder() ? RideInventoryHolder() : InventoryHolder();
}

Engine::Vector3 PlayerController::GetInventoryPosition(const InventoryController& inventory, int index) {
    const Engine::Ref<Engine::Transform> holder = GetInventoryHolder();
    const Engine::Vector3 base = holder ? holder->position() : Engine::Vector3::zero();
    // The stack grows along world height from index 0 at the holder itself: goods 0.2 high put
    // index 3 at 0.6 above it.
    return base + Engine::Vector3{0.0f, inventory.InventoryHeight() * static_cast<float>(index), 0.0f};
}

bool PlayerController::IsRideInventoryHolder() {
    struct Pose {
        Engine::Vector3 position;
        Engine::Vector3 rotation;
    };
    std::optional<Pose> pose;
    // The choice follows the hub's ride in use, not the mounted view, so the answer can be true
    // with no mount in the scene; the holder is then posed only if it exists.
    switch (static_cast<RideType>(LoadResourceController::RideId_using)) {
    case RideType::WoodHorse:
    case RideType::Wolf:
    case RideType::Gazelle:
    case RideType::Jian:
        pose = Pose{{0, 0, 1.7f}, {180, 90, 90}};
        break;
    case RideType::JiaoTaChe:
        pose = Pose{{0, 0.3f, 1.55f}, {180, 90, 90}};
        break;
    case RideType::Ox:
        pose = Pose{{0, 0.3f, 1.55f}, {5, -85, -45}};
        break;
    default:
        // Any other ride carries no goods, and the ride holder keeps its last pose.
        return false;
    }
    if (Engine::Transform* holder = RideInventoryHolder().Get()) {
        holder->SetLocalPosition(pose->position);
        holder->SetLocalEulerAngles(pose->rotation);
    }
    return true;
}

Engine::Transform* PlayerController::RiderModel() const {
    if (!_view) return nullptr;
    // The node carrying the animator is what gets shifted onto the saddle; the figure's root stays
    // put and carries the mount as a child.
    const Engine::Ref<Engine::Animator> animator = _view->animator();
    return animator ? &animator->transform() : nullptr;
}

void PlayerController::CreateRideView(RideType ride) {
    // Templates are stored from ride value 1 on: value 1 uses Ride[0], and value 0 gives -1 and is
    // refused. The refusal comes before the old mount is touched, so a bad request changes
    // nothing.
    const int index = static_cast<int>(ride) - 1;
    if (_gameView == nullptr || !_view || index < 0 || index >= static_cast<int>(_gameView->Ride.size()) ||
        !_gameView->Ride[static_cast<std::size_t>(index)].IsValid()) {
        Engine::Log::Error("ride " + std::to_string(static_cast<int>(ride)) +
                           " has no template; nothing mounted");
        return;
    }
    // Passing true holds back the dismount notice, since SwitchRide() below reports the final
    // result.
    DestroyRideView(true);
    // This must follow DestroyRideView(), which sets the speed back to the one without a ride.
    Model->WalkSpeed = LoadResourceController::GetInstance().GetAdditionSpeed(ride);
    const Engine::Ref<Engine::GameObject> mount =
        Engine::Instantiate(_gameView->Ride[static_cast<std::size_t>(index)], &_view->transform());
    _ride = mount ? mount->GetComponent<RideView>() : nullptr;
    if (RideView* rideView = _ride.Get()) {
        rideView->transform().SetLocalRotation(Engine::Quaternion::identity());
        rideView->transform().SetLocalPosition(rideView->OffSet);
        rideView->Idle();
        // The rider is moved by the new mount's own offsets, after DestroyRideView() has put it
        // back to zero.
        if (Engine::Transform* rider = RiderModel()) {
            rider->SetLocalPosition(rideView->OwnerOffSet);
            rider->SetLocalEulerAngles(rideView->OwnerOffSetRotate);
        }
    } else if (mount) {
        Engine::Log::Error("ride template of " + std::to_string(static_cast<int>(ride)) + " has no RideView");
        Engine::SceneObject::Destroy(mount);
    }
    // The pose and the flag sent depend on RideId_using, not on the ride passed in.
    SwitchRide();
}

void PlayerController::DestroyRideView(bool isCreate) {
    if (!isCreate && _gameManager != nullptr) _gameManager->FirePlayerRideSwitch(false);
    if (PlayerView* view = _view.Get()) view->RideIdle();
    ResetRiderPose();
    Model->WalkSpeed = LoadResourceController::GetInstance().GetAdditionSpeed(RideType::None);
    if (RideView* mount = _ride.Get()) Engine::SceneObject::Destroy(&mount->gameObject());
    // The reference is cleared with the mount, so a second call finds nothing to destroy.
    _ride = nullptr;
}

void PlayerController::ResetRiderPose() {
    if (Engine::Transform* rider = RiderModel()) {
        rider->SetLocalPosition(Engine::Vector3::zero());
        rider->SetLocalRotation(Engine::Quaternion::identity());
    }
}

void PlayerController::SwitchRide() {
    const bool onMount = IsRideInventoryHolder();
    if (_gameManager != nullptr) _gameManager->FirePlayerRideSwitch(onMount);
}

void PlayerController::SwitchToState(std::unique_ptr<Player::PlayerState> state) {
    if (!_stateManager || !state) return;
    // The name is taken first because the move on the next line leaves the pointer empty.
    const std::string name = ClassName(*state);
    _stateManager->SwitchToState(std::move(state));
    if (PlayerView* view = _view.Get()) view->SetCurrentState(name);
}

Player::PlayerState* PlayerController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void PlayerController::FireIdle() {
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Player_ON_IDLE, std::any(true));
}

void PlayerController::FireWalk() {
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Player_ON_WALK, std::any(true));
}

void PlayerController::Dispose() {
    // The state ends while the mount and figure still exist, so its leaving code can still reach
    // them.
    if (_stateManager) _stateManager->Dispose();
    if (RideView* mount = _ride.Get()) Engine::SceneObject::Destroy(&mount->gameObject());
    _ride = nullptr;
    if (PlayerView* view = _view.Get()) Engine::SceneObject::Destroy(&view->gameObject());
}

} // namespace Game::Level
