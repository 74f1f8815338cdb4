/*
 * Runs one level from entry to exit. Initialize creates the GameManager, publishes it through the
 * context and the LoadResourceController hub, applies the saved sound settings, builds the level
 * modules, and then starts the one-second tick and the status fields. Dispose takes these down,
 * stopping the tick first and destroying the manager last. The state owns the manager; the hub and
 * the status functions only hold plain pointers to it.
 */
#include "framework/flow/states/GamePlayState.h"

#include "characters/cash/CashModule.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/core/StatusLine.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameStartBehaviour.h"
#include "framework/flow/GameView.h"
#include "framework/flow/LevelView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "places/entity/EntityModule.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/toilet/ToiletModule.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"
#include "services/LoadResourceController.h"
#include "services/modules/UINotificationModule.h"
#include "services/modules/UISpritesModule.h"

namespace Game::States {

using Game::Config::ConstConfig;
using Game::Domain::GameModel;

GamePlayState::GamePlayState() = default;
// Defined here, where GameManager is a complete type, as destroying the owned manager requires.
GamePlayState::~GamePlayState() = default;

Injection::InjectFieldList GamePlayState::InjectFields() const {
    return Injection::Inject<&GamePlayState::_injector, &GamePlayState::_context, &GamePlayState::_gameView,
                             &GamePlayState::_hudManager, &GamePlayState::_config, &GamePlayState::_levelView,
                             &GamePlayState::_timer>();
}

void GamePlayState::Initialize() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.RefNewScene(); // boosters never carry over into another level
    _gameManager = std::make_unique<GameManager>(*_config, LevelHooks());
    // Installed before Enable and before the modules are built, so that the manager is in the
    // context by the time they start.
    _context->Install(*_gameManager);
    _gameManager->Enable();

    // The hub gets its pointers before its Initialize runs, so that the call finds this level's
    // manager and views and not those of an earlier level.
    hub.mGameManager = _gameManager.get();
    hub.mHudManager = _hudManager;
    hub.mGameView = _gameView;
    hub.Initialize();
    hub.OnSetIncomeAddition(*_gameManager);

    // The sound manager may be absent; the level then starts without these settings. The saved
    // sound and music switches become volumes of 1 or 0, while the haptic setting is passed on as
    // it is.
    if (auto sound = SoundLoaderManager::Instance()) {
        sound->SetFXVoulme(GameModel::LoadSound() ? 1.0f : 0.0f);
        sound->SetMusicVoulme(GameModel::LoadMusic() ? 1.0f : 0.0f);
        sound->SetHapticVoulme(GameModel::LoadHaptic());
    }

    // This order matters: the modules need the installed manager, and ShowStatus below copies the
    // reception pointer that this call sets.
    InitLevelModules();
    _timer->ONE_SECOND_TICK() += {this, &GamePlayState::OnOneSecond};
    ShowStatus();
    GameStartBehaviour::RememberPlayReached();
    Engine::Log::Info("launch: play hotel " + std::to_string(_gameManager->Model->Hotel()));
}

// Each field gets a function that computes its text when called, so the values are current and not
// those of level start. The functions capture the manager as a plain pointer, which is why Dispose
// removes the fields before it resets the manager.
void GamePlayState::ShowStatus() {
    GameManager* manager = _gameManager.get();
    Engine::StatusLine::Set("hotel", [manager] { return std::to_string(manager->Model->Hotel()); });
    Engine::StatusLine::Set("level", [manager] { return std::to_string(manager->Model->LoadLvl(0)); });
    Engine::StatusLine::Set("cash", [manager] { return std::to_string(manager->Model->Cash()); });
    Engine::StatusLine::Set("pearls", [manager] { return std::to_string(manager->Model->Pearl()); });
    Engine::StatusLine::Set(
        "income", [] { return std::to_string(LoadResourceController::GetInstance().StoredIncome()); });
    Engine::StatusLine::Set("guests", [manager] { return std::to_string(manager->Customers.size()); });
    // The pointer is copied into the function at this moment; if ShowStatus ran before
    // InitLevelModules, the field would not see the module made later.
    const Level::Reception::ReceptionModule* reception = _receptionModule;
    Engine::StatusLine::Set(
        "checkins", [reception] { return std::to_string(reception ? reception->CheckInCount() : 0); });
    Engine::StatusLine::Set("reception", [manager] {
        // Both the reception and its model may be missing, in which case the field shows 0. They
        // are looked up through the manager on each call, so a reception that appears later is
        // picked up.
        return std::to_string(
            manager->Reception && manager->Reception->Model ? manager->Reception->Model->Cash : 0);
    });
    Engine::StatusLine::Set("rooms", [manager] { return std::to_string(manager->CustomerRoomMap.size()); });
}

// Starts from the default random and clock hooks and adds the ones that need the hub, the channel
// SDK and analytics. Each hook asks its source when called, so the manager sees guide and need
// changes during the level.
GameManagerHooks GamePlayState::LevelHooks() {
    GameManagerHooks hooks = GameManagerHooks::Defaults();
    hooks.IsHasGuid = [](int step) { return LoadResourceController::GetInstance().IsHasGuid(step); };
    hooks.IsIngGuid = [] { return LoadResourceController::GetInstance().IsIngGuid(); };
    hooks.IsSpecialNeedRunning = [] { return LoadResourceController::IsSpecialNeed; };
    hooks.IsNeedComplete = [] { return LoadResourceController::IsNeedComplete; };
    hooks.ChannelName = [] { return U8SDKInterface::Instance().ChannelName(); };
    hooks.ShareClick = [] { TapDBUtil::ShareClick(); };
    return hooks;
}

void GamePlayState::InitLevelModules() {
    // The entity, reception and toilet modules come first; the utility module joins them before
    // the cash module once it is built; the flying sprites and the notices come last, their views on the
    // start scene's game object.
    _levelModules.AddModule<Level::Entity::EntityModule, Level::Entity::EntityModuleView>(*_levelView,
                                                                                          *_injector);
    // The module list keeps the module; this is only a pointer to it for the check-in count,
    // cleared in DisposeLevelModules.
    _receptionModule =
        &_levelModules.AddModule<Level::Reception::ReceptionModule, Level::Reception::ReceptionModuleView>(
            *_levelView, *_injector);
    _levelModules.AddModule<Level::Toilet::ToiletModule, Level::Toilet::ToiletModuleView>(*_levelView, *_injector);
    _levelModules.AddModule<Level::CashModule, Level::CashModuleView>(*_levelView, *_injector);
    // Without a game view there is nothing to host these two interface modules, so they are left
    // out and the rest of the level still runs.
    if (_gameView) {
        _levelModules.AddModule<Level::Interface::UISpritesModule, Level::Interface::UISpritesModuleView>(
            *_gameView, *_injector);
        _levelModules.AddModule<Level::Interface::UINotificationModule, Level::Interface::UINotificationModuleView>(
            *_gameView, *_injector);
    }
}

void GamePlayState::DisposeLevelModules() {
    // Cleared first, so the member does not point to a module that is being disposed.
    _receptionModule = nullptr;
    _levelModules.DisposeLevelModules();
}

void GamePlayState::OnOneSecond() {
    LoadResourceController::GetInstance().OnRefSceneIncom();
}

void GamePlayState::Dispose() {
    // Removal names the same object and method as the subscription. It comes first so that no
    // income tick reaches a level being taken down.
    if (_timer) _timer->ONE_SECOND_TICK() -= {this, &GamePlayState::OnOneSecond};
    DisposeLevelModules();
    // These names must match the ones set in ShowStatus: a field added there and not here would
    // outlive the manager its function reads.
    for (const char* field :
         {"hotel", "level", "cash", "pearls", "income", "guests", "checkins", "reception", "rooms"})
        Engine::StatusLine::Remove(field);
    // The manager is missing when Initialize has not run or Dispose has already finished, so a
    // repeated call skips this block.
    if (_gameManager) {
        _gameManager->Dispose();
        _context->Uninstall(*_gameManager);
        LoadResourceController& hub = LoadResourceController::GetInstance();
        // The hub's pointer is cleared only while it still refers to this manager, so one that
        // another level has since put there is kept.
        if (hub.mGameManager == _gameManager.get()) hub.mGameManager = nullptr;
        // Destroyed last, since the uninstall and the comparison above still use it.
        _gameManager.reset();
    }
}

} // namespace Game::States
