#include "services/modules/UISpritesModule.h"

#include <algorithm>

#include "data/config/CashTwenMode.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/LevelUpHudMediator.h"
#include "services/modules/GameViewportPoint.h"

namespace Game::Level::Interface {

using Config::ConstConfig;
using Config::StarType;

UISpritesModule::UISpritesModule(Engine::Ref<UISpritesModuleView> view) : Module(view) {}

UISpritesModule::~UISpritesModule() = default;

Injection::InjectFieldList UISpritesModule::InjectFields() const {
    return Injection::Inject<&UISpritesModule::_gameManager, &UISpritesModule::_gameView,
                             &UISpritesModule::_hudManager>();
}

void UISpritesModule::Initialize() {
    if (!_gameManager) return;
    _gameManager->ADD_GAME_PROGRESS += {this, &UISpritesModule::AddGameProgress};
    Events::EventManager::Instance().onEvent(ConstConfig::Event_OpenCashTwen, this,
                                             [this](const std::any& payload) { CashTwenInfo(payload); });
    if (_view) {
        _view->ON_ONE_FINISHED += {this, &UISpritesModule::OnOneFinished};
        _view->ON_ONE_Pass_FINISHED += {this, &UISpritesModule::OnOnePassFinished};
        _view->ON_ALL_FINISHED += {this, &UISpritesModule::OnAllFinished};
    }
    _listening = true;
    CreditPendingStars();
}

void UISpritesModule::Dispose() {
    if (!_listening) return;
    _listening = false;
    CommitLandedStars(); // landed before the level ended; the rest stays pending
    _gameManager->ADD_GAME_PROGRESS -= {this, &UISpritesModule::AddGameProgress};
    Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this);
    if (_view) {
        _view->ON_ONE_FINISHED -= {this, &UISpritesModule::OnOneFinished};
        _view->ON_ONE_Pass_FINISHED -= {this, &UISpritesModule::OnOnePassFinished};
        _view->ON_ALL_FINISHED -= {this, &UISpritesModule::OnAllFinished};
        _view->StopFlights();
    }
}

void UISpritesModule::AddGameProgress(Engine::Vector3 position, int progressDelta, int progressDeltaPass) {
    if (progressDelta < 1 || !_view) return;
    if (progressDeltaPass == 0) progressDeltaPass = progressDelta;
    const auto viewport = GameViewportPoint(_gameView, position);
    const Engine::Vector3 start = _view->ViewportToLayer(viewport.value_or(Engine::Vector3{0.5f, 0.5f, 0.0f}));
    SetPendingStars(PendingStars() + progressDelta);
    _view->ShowParticles(start, progressDelta, progressDeltaPass);
}

void UISpritesModule::CashTwenInfo(const std::any& payload) {
    const auto* mode = std::any_cast<Config::CashTwenMode>(&payload);
    if (!mode || !_view) return;
    // The request names a point of the screen (where the reward showed in its window).
    _view->CShowParticles(mode->progressDelta, _view->ScreenToLayer(mode->startPosition),
                          static_cast<Config::AwardType>(mode->type));
}

// The stars of a flight land together (they fly for the same time): they are counted when the
// flight ends, in one flush with the pending count, so a crash can neither lose a star nor count
// it twice, and fifty stars cost one disk write instead of fifty.
void UISpritesModule::OnOneFinished() {
    ++_landed;
}

void UISpritesModule::CommitLandedStars() {
    if (_landed == 0) return;
    const int landed = _landed;
    _landed = 0;
    Engine::PlayerPrefs::SetInt(PendingStarsKey(_gameManager->Model->Hotel()), std::max(0, PendingStars() - landed));
    if (!CountStars(landed)) Engine::PlayerPrefs::Save();
}

// Landed stars count while the hotel's build stars are below its top level's maximum. The stars
// live in the preferences (flushed by SaveStar); the model's own file is written by the caller.
bool UISpritesModule::CountStars(int stars) {
    Domain::GameModel& model = *_gameManager->Model;
    const int room = _gameManager->MaxProgress(_gameManager->MaxLevels() - 1) - model.LoadStar(StarType::Build);
    const int counted = std::min(stars, room);
    if (counted <= 0) return false;
    model.SaveStar(counted);
    model.SetChanged();
    return true;
}

void UISpritesModule::OnOnePassFinished() {
    if (_view && _view->IsPassIconShown()) LoadResourceController::GetInstance().OnPassCardBecaming(1);
}

void UISpritesModule::OnAllFinished(int) {
    CommitLandedStars();
    Domain::GameModel& model = *_gameManager->Model;
    model.Save();
    if (!CheckIfReachNewLvl(model.LoadStar(StarType::None)))
        _gameManager->FireProgressChanged(model.LoadStar(StarType::Build));
}

bool UISpritesModule::CheckIfReachNewLvl(int stars) {
    Domain::GameModel& model = *_gameManager->Model;
    const int level = model.LoadLvl(0);
    if (_gameManager->MaxProgress(level) > stars) return false;
    if (_gameManager->IsMaxLevels()) return false;
    model.SaveLvl(level + 1);
    if (_hudManager && _hudManager->IsAdditionalHud<UI::Hud::LevelUpHudMediator>()) return false;
    LoadResourceController::GetInstance().OpenWindow<UI::Hud::LevelUpHudMediator>();
    return true;
}

std::string UISpritesModule::PendingStarsKey(int hotel) {
    return "FlyingStars" + std::to_string(hotel);
}

int UISpritesModule::PendingStars() const {
    return Engine::PlayerPrefs::GetInt(PendingStarsKey(_gameManager->Model->Hotel()), 0);
}

void UISpritesModule::SetPendingStars(int stars) {
    Engine::PlayerPrefs::SetInt(PendingStarsKey(_gameManager->Model->Hotel()), stars);
    Engine::PlayerPrefs::Save();
}

// Stars of a flight that never landed (the level was left or the game stopped) count now, and
// the level check they would have run follows.
void UISpritesModule::CreditPendingStars() {
    const int pending = PendingStars();
    if (pending <= 0) return;
    Engine::PlayerPrefs::SetInt(PendingStarsKey(_gameManager->Model->Hotel()), 0);
    if (!CountStars(pending)) Engine::PlayerPrefs::Save();
    Domain::GameModel& model = *_gameManager->Model;
    model.Save();
    if (!CheckIfReachNewLvl(model.LoadStar(StarType::None)))
        _gameManager->FireProgressChanged(model.LoadStar(StarType::Build));
}

} // namespace Game::Level::Interface
