/*
 * Runs one hotel from the moment its scene is loaded until play is left. Initialize builds the
 * game manager, points the LoadResourceController singleton (the hub) at it, creates the player,
 * fills the hub's hooks, starts the level modules and publishes status fields. While play runs, a
 * timer tick drives the hub's income refresh and a bus event swaps the player's figure. The hub
 * outlives the level, so the callbacks given to it and to the engine are tied to _registrations,
 * which Dispose clears before the player, the modules and the manager go, in that order.
 */
#include "flow/states/GamePlayState.h"

#include <algorithm>
#include <any>

#include "characters/camera/CameraController.h"
#include "characters/cash/CashModule.h"
#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerView.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ToDayTaskStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Registration.h"
#include "engine/core/StatusLine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Instantiate.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "places/bar/BarController.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemToiletController.h"
#include "places/entity/EntityModule.h"
#include "places/horse/HorseParkController.h"
#include "places/parking/ParkingController.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletModule.h"
#include "places/utility/UtilityModule.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "progression/signin/SignInHudMediator.h"
#include "progression/task/ToDayTaskHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/JumpOverHudMediator.h"
#include "services/hud/LevelUpHudMediator.h"
#include "services/hud/RoomUpgradeHudMediator.h"
#include "services/modules/UINotificationModule.h"
#include "services/modules/UISpritesModule.h"

namespace Game::States {

using Game::Config::ConstConfig;
using Game::Domain::GameModel;

namespace {

// Where the character starts in each hotel, from the world origin.
Engine::Vector3 PlayerStartOffset(int hotel) {
    // Hotel 1 and any number not listed start at the origin. The offset serves the first figure of
    // a level only; a figure swapped in later takes the place of the one before it.
    switch (hotel) {
    case 2:
        return {0.0f, 0.95f, 5.0f};
    case 3:
        return {0.0f, 8.3f, 12.5f};
    default:
        return Engine::Vector3::zero();
    }
}

::CameraController* CameraRig(const Game::UI::GameView* gameView) {
    // Null when there is no game view or the view has no rig, so callers check the result before
    // they use it.
    return gameView != nullptr ? gameView->CameraController.Get() : nullptr;
}

} // namespace

GamePlayState::GamePlayState() = default;
// Defined here, where GameManager and PlayerController are complete types, because the owning
// pointers need the full type to destroy what they hold.
GamePlayState::~GamePlayState() = default;

// The level view among these fields is installed by GameLoadLevelState::OnSceneLoaded just before
// it switches here, so this state must be entered through a loaded hotel scene.
Injection::InjectFieldList GamePlayState::InjectFields() const {
    return Injection::Inject<&GamePlayState::_injector, &GamePlayState::_context, &GamePlayState::_gameView,
                             &GamePlayState::_hudManager, &GamePlayState::_config, &GamePlayState::_levelView,
                             &GamePlayState::_timer>();
}

// The order matters: the manager exists before the player is made, since CreatePlayer reads the
// chosen figure from its model, and the modules are added before ShowStatus, which copies the
// reception module's pointer.
void GamePlayState::Initialize() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.RefNewScene(); // boosters never carry over into another level
    _registrations += Events::EventManager::Instance().Listen(ConstConfig::Event_UsingPlayer, this,
                                                              [this](const std::any&) { OnRefUsePlayer(); });
    _gameManager = std::make_unique<GameManager>(*_config, LevelHooks());
    _context->Install(*_gameManager);
    _gameManager->Enable();

    // The hub gets plain pointers and owns none of these objects. Dispose takes the manager's
    // pointer back before the manager is destroyed.
    hub.mGameManager = _gameManager.get();
    hub.mHudManager = _hudManager;
    hub.mGameView = _gameView;
    hub.Initialize();
    hub.OnSetIncomeAddition(*_gameManager);

    // Sound and music are stored as on or off and become a volume of 1 or 0, while the haptic
    // setting is passed on as it is stored. Without a sound manager the step is skipped.
    if (auto sound = SoundLoaderManager::Instance()) {
        sound->SetFXVoulme(GameModel::LoadSound() ? 1.0f : 0.0f);
        sound->SetMusicVoulme(GameModel::LoadMusic() ? 1.0f : 0.0f);
        sound->SetHapticVoulme(GameModel::LoadHaptic());
    }

    // In hotel 2, for example, the figure starts at (0, 0.95, 5), turned half way round the
    // vertical axis.
    CreatePlayer(PlayerStartOffset(_gameManager->Model->Hotel()),
                 Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    WireHubHooks();

    InitLevelModules();
    // The first player state is entered only after the modules are initialised. The player may be
    // missing if no template could be used, and play goes on without one.
    if (_player) _player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    EnableJoystickNextFrame();
    _registrations += _timer->ONE_SECOND_TICK().Listen({this, &GamePlayState::OnOneSecond});
    ShowStatus();
    GameStartBehaviour::RememberPlayReached();
    Engine::Log::Info("launch: play hotel " + std::to_string(_gameManager->Model->Hotel()));
}

// Publishes key and value pairs as functions, so each value is worked out when the status line
// asks for it. Most of them hold the plain manager pointer, which is why their registrations must
// be cleared before the manager is destroyed.
void GamePlayState::ShowStatus() {
    const auto show = [this](std::string key, Engine::StatusLine::Field value) {
        _registrations += Engine::StatusLine::Add(std::move(key), std::move(value));
    };
    GameManager* manager = _gameManager.get();
    show("hotel", [manager] { return std::to_string(manager->Model->Hotel()); });
    show("level", [manager] { return std::to_string(manager->Model->LoadLvl(0)); });
    show("cash", [manager] { return std::to_string(manager->Model->Cash()); });
    show("pearls", [manager] { return std::to_string(manager->Model->Pearl()); });
    show("pass", [manager] { return std::to_string(manager->Model->PassCardStorage().lvl); });
    show("income", [] { return std::to_string(LoadResourceController::GetInstance().StoredIncome()); });
    show("hotels", [manager] { return std::to_string(manager->Model->HotelList().size()); });
    show("person", [manager] { return std::to_string(manager->Model->LoadPersonLvl()); });
    show("skin", [manager] { return std::to_string(manager->Model->PiFuId()); });
    // Today's tasks as claimed/total (0/0 before the first draw of the day).
    show("tasks", [manager] {
        const Config::ToDayTaskStorage& tasks = manager->Model->ToDayTaskStorage();
        return std::to_string(tasks.receivedTask.size()) + "/" + std::to_string(tasks.dayTaskData.size());
    });
    show("guests", [manager] { return std::to_string(manager->Customers.size()); });
    // The pointer is copied once, at this point. Were ShowStatus called before InitLevelModules,
    // the field would show 0 for the whole level.
    const Level::Reception::ReceptionModule* reception = _receptionModule;
    show("checkins", [reception] { return std::to_string(reception ? reception->CheckInCount() : 0); });
    // A missing reception shows 0 here, unlike the parking, bar and horse fields below, which show
    // a dash when the place or its model is missing.
    show("reception", [manager] {
        return std::to_string(
            manager->Reception && manager->Reception->Model ? manager->Reception->Model->Cash : 0);
    });
    show("rooms", [manager] { return std::to_string(manager->CustomerRoomMap.size()); });
    // The cash lying at the toilets and the parking: it grows as guests leave the cabins and
    // horses pass the barrier, until the player collects it.
    show("toilets", [manager] {
        // Toilets without a model are skipped, so two toilets holding 30 and 20 beside one with no
        // model show 50.
        int cash = 0;
        for (const Level::ToiletController* toilet : manager->Toilets)
            if (toilet && toilet->Model) cash += toilet->Model->Cash;
        return std::to_string(cash);
    });
    // The bought toilets' cabins waiting for wine: hired loaders (or the player) bring it.
    show("dry", [manager] {
        // Counts cabins, not toilets: two bought toilets with one and two unavailable cabins give
        // 3. Cabins of a toilet not yet bought are left out, though they may be unavailable too.
        int dry = 0;
        for (const Level::ToiletController* toilet : manager->Toilets)
            if (toilet && toilet->Model && toilet->Model->IsPurchased)
                for (const auto& cabine : toilet->CabinesMap)
                    if (!cabine.first->IsAvailable()) ++dry;
        return std::to_string(dry);
    });
    show("parking", [manager] {
        return manager->Parking && manager->Parking->Model ? std::to_string(manager->Parking->Model->Cash)
                                                           : std::string("-");
    });
    // The cash lying at the bar, at the horse park and at the canteen's tables.
    show("bar", [manager] {
        return manager->Bar && manager->Bar->Model ? std::to_string(manager->Bar->Model->Cash)
                                                   : std::string("-");
    });
    show("horse", [manager] {
        return manager->HorsePark && manager->HorsePark->Model
                   ? std::to_string(manager->HorsePark->Model->Cash)
                   : std::string("-");
    });
    show("canteen", [manager] {
        // A dash means the hotel has no canteen; a canteen with no tables, or with nothing left on
        // them, shows 0.
        if (!manager->Canteen) return std::string("-");
        int cash = 0;
        for (const Level::CanteenRepastController* table : manager->CanteenRepasts)
            if (table && table->Model) cash += table->Model->Cash;
        return std::to_string(cash);
    });
}

// Makes the figure and its controller, both at the start of a level and after a change of figure.
// On each early return _player stays null, so the other methods test it before use. The caller
// must have disposed the former player first, and must set the new one's state afterwards.
void GamePlayState::CreatePlayer(Engine::Vector3 position, Engine::Quaternion rotation) {
    if (_gameView == nullptr || _gameView->Players.empty()) {
        Engine::Log::Error(
            "play: the start scene has no player templates; the hotel is played without a player");
        return;
    }
    // Figure ids count from 1 and the templates from 0. With four templates, id 3 picks index 2,
    // id 0 is raised to index 0 and id 9 is lowered to index 3. The check for an empty list above
    // keeps the upper bound from falling below the lower one, which clamp does not allow.
    const int last = static_cast<int>(_gameView->Players.size()) - 1;
    const int index = std::clamp(_gameManager->Model->PiFuId() - 1, 0, last);
    const Engine::Ref<Engine::GameObject> figure =
        Engine::Instantiate(_gameView->Players[static_cast<std::size_t>(index)], Engine::Vector3::zero(),
                            Engine::Quaternion::identity());
    _playerView = figure ? figure->GetComponent<Level::PlayerView>() : nullptr;
    if (!_playerView) {
        Engine::Log::Error("play: player template " + std::to_string(index) + " has no PlayerView");
        // The copy is already in the scene at this point, so it is removed rather than left
        // standing there with no controller.
        if (figure) Engine::SceneObject::Destroy(figure);
        return;
    }
    Engine::Transform& transform = _playerView->transform();
    transform.SetRotation(rotation);
    transform.SetPosition(position);
    // Placed by code, not walked there: the agent starts where the figure stands.
    if (const Engine::Ref<Engine::NavMeshAgent> agent = figure->GetComponent<Engine::NavMeshAgent>())
        agent->Warp(position);
    _player = std::make_unique<Level::PlayerController>(_playerView, *_context);
    // The manager gets a plain pointer while this state keeps ownership, so DisposePlayer has to
    // clear it before the controller is destroyed.
    _gameManager->Player = _player.get();
    FollowPlayerWithCamera();
}

// Runs after each figure is created, because a new figure brings a new transform and the rig would
// otherwise keep the old one. It also switches the rig back on, which Dispose of an earlier level
// had switched off.
void GamePlayState::FollowPlayerWithCamera() {
    ::CameraController* rig = CameraRig(_gameView);
    if (rig == nullptr || !_playerView) return;
    const Engine::Ref<Engine::Transform> followed(&_playerView->transform());
    rig->PlayerTransform = followed;
    rig->SetTargetNoTween(followed, true);
    rig->SetEnabled(true);
    if (rig->Camera) rig->Camera->SetEnabled(true);
}

// Replaces the figure on the spot. The position and rotation are read before DisposePlayer drops
// the view; with no figure to read from, the new one starts at the origin. The switch event goes
// out once the new player exists, and the ride is requested last, so that a ride hook called by
// the hub finds the new controller.
void GamePlayState::OnRefUsePlayer() {
    // Initialize starts listening before it builds the manager, so an event that came in between
    // would have no model to read the figure from.
    if (!_gameManager) return;
    Engine::Vector3 position = Engine::Vector3::zero();
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    if (_playerView) {
        position = _playerView->transform().position();
        rotation = _playerView->transform().rotation();
    }
    DisposePlayer();
    CreatePlayer(position, rotation);
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_AlreadySwitchPifu,
                                                   std::any(std::string()));
    if (_player) _player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    LoadResourceController::GetInstance().UseNewRide(
        static_cast<Config::RideType>(LoadResourceController::RideId_using), false);
}

// Can be called with no player. The manager's pointer is cleared first, and only if it still names
// this controller, so nothing that asks the manager during the controller's Dispose gets a player
// that is half taken down.
void GamePlayState::DisposePlayer() {
    if (_gameManager && _gameManager->Player == _player.get()) _gameManager->Player = nullptr;
    if (_player) _player->Dispose();
    _player.reset();
    _playerView = nullptr;
}

// Gives the hub its way to the player, camera, pets and cleaners of this level. The hooks capture
// this state and not the controller, and look up _player on each call, so they keep working after
// a change of figure and do nothing while there is no player.
void GamePlayState::WireHubHooks() {
    ServicesHubHooks& hooks = LoadResourceController::GetInstance().Hooks;
    hooks.PlayerShowsRide = [this] { return _player && _player->Ride_View(); };
    hooks.CreateRideView = [this](Config::RideType ride) {
        if (_player) _player->CreateRideView(ride);
    };
    hooks.DestroyRideView = [this] {
        if (_player) _player->DestroyRideView(false);
    };
    hooks.FlyCameraTo = [this](Engine::Ref<Engine::Transform> target, std::function<void()> onArrive) {
        ::CameraController* rig = CameraRig(_gameView);
        // Comparing the queue length before and after shows whether the rig took the flight. With
        // 2 waiting before and 3 after, onArrive is left to the rig; with 2 before and still 2
        // after, it is called at once, so that what depends on the arrival is not lost.
        const int waiting = rig != nullptr ? rig->QueuedCount() : 0;
        if (rig != nullptr) {
            rig->SetTarget(target, onArrive, false);
            rig->ZoomIn(true, 10.0f, 0.8f);
        }
        // A flight the rig refused (no rig, a full queue, a guide follow) still gives what it led to.
        if ((rig == nullptr || rig->QueuedCount() == waiting) && onArrive) onArrive();
    };
    hooks.MakePet = [this](Engine::Ref<Engine::GameObject> petObject) {
        return Level::PetController::Create(petObject, *_context);
    };
    hooks.StopPet = [](Level::PetController& pet) { pet.Stop(); };
    hooks.UpdateCleaner = [](Level::CleanerController& cleaner, bool boosted) {
        cleaner.ApplyBooster(boosted);
    };
    // The hub holds its pop-ups back while the player steers.
    hooks.IsJoystickTouched = [this] {
        return _gameView && _gameView->Joystick && _gameView->Joystick->IsTouched();
    };
    // Clearing _registrations empties the hooks again. Without this the hub would go on calling
    // functions that capture a destroyed state. A hook added above needs its own reset here.
    _registrations += Engine::Registration([] {
        ServicesHubHooks& played = LoadResourceController::GetInstance().Hooks;
        played.PlayerShowsRide = nullptr;
        played.CreateRideView = nullptr;
        played.DestroyRideView = nullptr;
        played.FlyCameraTo = nullptr;
        played.MakePet = nullptr;
        played.StopPet = nullptr;
        played.UpdateCleaner = nullptr;
        played.IsJoystickTouched = nullptr;
    });
}

// Starts from the default hooks and replaces those that need the hub, the channel or analytics.
// None of the replacements captures this state; they read the singletons when called.
GameManagerHooks GamePlayState::LevelHooks() {
    GameManagerHooks hooks = GameManagerHooks::Defaults();
    hooks.IsHasGuid = [](int step) { return LoadResourceController::GetInstance().IsHasGuid(step); };
    hooks.IsIngGuid = [] { return LoadResourceController::GetInstance().IsIngGuid(); };
    hooks.IsSpecialNeedRunning = [] { return LoadResourceController::IsSpecialNeed; };
    hooks.IsNeedComplete = [] { return LoadResourceController::IsNeedComplete; };
    hooks.ChannelName = [] { return U8SDKInterface::Instance().ChannelName(); };
    hooks.ShareClick = [] { TapDBUtil::ShareClick(); };
    // The view is looked up at call time because Initialize sets the hub's mGameView only after
    // the manager has been built with these hooks.
    hooks.UnlockAreaDequeue = [] {
        if (::CameraController* rig = CameraRig(LoadResourceController::GetInstance().mGameView))
            rig->UnlockAreaDequeue();
    };
    return hooks;
}

// AddModule completes a module's Initialize before it creates the next, so the order of these
// calls is also the order in which modules become ready, and later the order in which they are
// disposed.
void GamePlayState::InitLevelModules() {
    // The entity, reception, toilet and utility modules come first, then the cash module; the
    // flying sprites and the notices come last, their views on the start scene's game object.
    _levelModules.AddModule<Level::Entity::EntityModule, Level::Entity::EntityModuleView>(*_levelView,
                                                                                          *_injector);
    // The module is owned by _levelModules. This pointer only lets the status line read the
    // check-in count and is cleared in DisposeLevelModules.
    _receptionModule =
        &_levelModules.AddModule<Level::Reception::ReceptionModule, Level::Reception::ReceptionModuleView>(
            *_levelView, *_injector);
    _levelModules.AddModule<Level::Toilet::ToiletModule, Level::Toilet::ToiletModuleView>(*_levelView,
                                                                                          *_injector);
    _levelModules.AddModule<Modules::Utility::UtilityModule, Modules::Utility::UtilityModuleView>(*_levelView,
                                                                                                  *_injector);
    _levelModules.AddModule<Level::CashModule, Level::CashModuleView>(*_levelView, *_injector);
    // Without a game view there is no object to take these two views from, so the level runs
    // without both modules.
    if (_gameView) {
        _levelModules.AddModule<Level::Interface::UISpritesModule, Level::Interface::UISpritesModuleView>(
            *_gameView, *_injector);
        _levelModules
            .AddModule<Level::Interface::UINotificationModule, Level::Interface::UINotificationModuleView>(
                *_gameView, *_injector);
    }
}

void GamePlayState::DisposeLevelModules() {
    // Cleared first, since the next call destroys the module it points to.
    _receptionModule = nullptr;
    _levelModules.DisposeLevelModules();
}

// Delays the joystick by waiting for the next timer tick. The registration is kept apart from
// _registrations so that the handler can drop it alone.
void GamePlayState::EnableJoystickNextFrame() {
    _joystickWait = _timer->TICK().Listen({this, &GamePlayState::EnableJoystick});
}

void GamePlayState::EnableJoystick() {
    // Ends the wait after one tick. If it stayed registered, the joystick would be switched on
    // again at every tick, even after other code had turned it off.
    _joystickWait.Reset();
    if (_gameView && _gameView->Joystick) _gameView->Joystick->SetEnabled(true);
}

void GamePlayState::OnOneSecond() {
    LoadResourceController::GetInstance().OnRefSceneIncom();
}

// Takes the level down from what reads it to what is read: windows, callbacks, camera and
// joystick, player, modules, manager. The null checks let it run after a start that never got as
// far as a manager or a player.
void GamePlayState::Dispose() {
    // The main HUD (and a skip window still up) close with play, before the level they show goes;
    // so does a level-up window still open (its closing redraws the level's progress), and the
    // windows that keep the level's game manager or a room of it.
    if (_hudManager) {
        // The order of these calls counts: the award window closes before the shop, which its
        // closing redraws.
        _hudManager->HideAdditional<UI::Hud::ComAwardHudMediator>(); // its closing redraws the shop
        _hudManager->HideAdditional<UI::Hud::ShoppingHudMediator>();
        _hudManager->HideAdditional<UI::Hud::SignInHudMediator>();
        _hudManager->HideAdditional<UI::Hud::ToDayTaskHudMediator>();
        _hudManager->HideAdditional<UI::Hud::RoomUpgradeHudMediator>();
        _hudManager->HideAdditional<UI::Hud::LevelUpHudMediator>();
        _hudManager->HideAdditional<UI::Hud::JumpOverHudMediator>();
        _hudManager->HideAdditional<UI::Hud::GamePlayHudMediator>();
        // Every other window of the level goes too (the map, its hotel card, the hotel switch,
        // ... when the run ends with one open): their closing reads the level's game manager.
        _hudManager->ClearAdditional();
    }
    // Whatever play handed to the engine and the services (status fields, bus and timer
    // handlers, the hub's hooks) reads this level: it all leaves before the level goes.
    _joystickWait.Reset();
    _registrations.Clear();
    // The rig and the joystick belong to the game view, not to the level, so they are only
    // switched off here. The next level's Initialize switches them on again.
    if (::CameraController* rig = CameraRig(_gameView)) rig->SetEnabled(false);
    if (_gameView && _gameView->Joystick) _gameView->Joystick->SetEnabled(false);
    // The player goes first: a pad state it is in still holds that pad, which its place owns.
    DisposePlayer();
    DisposeLevelModules();
    // The manager goes last because the player and the modules may use it in their own Dispose. It
    // leaves the context before it is destroyed, so that nothing can be injected with an object
    // that is gone.
    if (_gameManager) {
        _gameManager->Dispose();
        _context->Uninstall(*_gameManager);
        LoadResourceController& hub = LoadResourceController::GetInstance();
        // The pointer is cleared only if it still names this manager; one set by another level
        // stays.
        if (hub.mGameManager == _gameManager.get()) hub.mGameManager = nullptr;
        _gameManager.reset();
    }
}

} // namespace Game::States
