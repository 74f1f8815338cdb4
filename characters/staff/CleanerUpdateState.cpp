#include "characters/staff/CleanerUpdateState.h"

#include "characters/camera/CameraController.h"
#include "characters/common/CleanerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameView.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

using Config::ConstConfig;
using Config::TaskType;
using Events::EventManager;

CleanerUpdateState::CleanerUpdateState() = default;
CleanerUpdateState::~CleanerUpdateState() = default;

void CleanerUpdateState::Initialize() {
    CleanerModel& model = *_cleaner->Model;
    Price = model.PriceUpdate;
    EntityHudView* hud = _cleaner->View->HudView.Get();
    if (hud) hud->ReadyToUpdate();
    _updateActive = true;
    CheckIsUpdatable(BuildStars());
    if (ItemController* buy = _cleaner->ItemBuyUpdate()) {
        _payment = std::make_unique<PaymentStep>(
            *_gameManager, model, *buy, PaymentStep::UpdateResidueName(model.ID), PaymentStep::PriceKind::Update,
            hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _cleaner->Transform());
        _payment->Begin([this] { OnUpgradePaid(); }, [this] { return _updateActive && IsUpdatableNow(BuildStars()); },
                        PaymentStep::AtZero::CompleteAndContinue, PaymentStep::Registration::ListenOnly);
    }
    _gameManager->PROGRESS_CHANGED += {this, &CleanerUpdateState::CheckIsUpdatable};
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                     [this](const std::any& payload) { FloodNumClick(payload); });
}

void CleanerUpdateState::Dispose() {
    if (!_updateActive) return;
    _updateActive = false;
    // The upgrade pad stays registered until a later test withdraws it.
    if (_payment) _payment->End();
    _gameManager->PROGRESS_CHANGED -= {this, &CleanerUpdateState::CheckIsUpdatable};
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
}

bool CleanerUpdateState::IsUpdatableNow(int stars) const {
    const CleanerModel& model = *_cleaner->Model;
    return _cleaner->IsUpdatable(model.IsMaxed, stars, model.TargetUpdateProgress) &&
           _gameManager->IsPreUpdatable(model, model.Type);
}

void CleanerUpdateState::CheckIsUpdatable(int stars) {
    if (!_updateActive) return;
    const bool open = IsUpdatableNow(stars);
    EntityHudView* hud = _cleaner->View->HudView.Get();
    const bool wasShown = hud && hud->gameObject().activeSelf();
    if (hud) hud->gameObject().SetActive(open);
    ItemController* buy = _cleaner->ItemBuyUpdate();
    if (!open) {
        _gameManager->RemoveItem(buy);
        return;
    }
    _gameManager->AddItem(buy, true);
    if (wasShown || !hud) return;
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(_cleaner->Transform(), nullptr, false);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
}

void CleanerUpdateState::OnUpgradePaid() {
    CleanerModel& model = *_cleaner->Model;
    model.Lvl += 1;
    _gameManager->Model->SavePlaceLvl(model.ID, model.Lvl);
    model.UpdateModel();
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        CleanerUnitView* figure = _cleaner->UnitView();
        const int lvl = model.Lvl;
        camera->SetTarget(figure ? Engine::Ref<Engine::Transform>(&figure->transform()) : _cleaner->Transform(),
                          [figure = Engine::Ref<CleanerUnitView>(figure), lvl] {
                              if (CleanerUnitView* view = figure.Get()) {
                                  view->PlayUnitParticles(lvl);
                                  view->PlaySkinView(lvl);
                              }
                          },
                          false);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    CheckIsUpdatable(BuildStars());
    if (_gameManager->Player) _gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    // The payment step has deleted the upgrade residue.
    LoadResourceController::GetInstance().AwaitToDayTask(model.IsHorseParkCleaner ? TaskType::UpHorseWaiter
                                                         : model.IsBonfireCleaner ? TaskType::UpBonfireWaiter
                                                                                  : TaskType::UpCleaner);
    _gameManager->FireProgressChanged(BuildStars());
}

void CleanerUpdateState::FloodNumClick(const std::any&) {
    EntityHudView* hud = _cleaner->View->HudView.Get();
    if (_updateActive && hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_cleaner->Model->PriceUpdate);
}

} // namespace Game::Level::Cleaner::CleanerState
