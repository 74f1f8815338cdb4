#include "characters/staff/CleanerReadyToPurchaseState.h"

#include "characters/camera/CameraController.h"
#include "characters/common/CleanerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "characters/staff/CleanerIdleState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameView.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

using Config::ConstConfig;
using Config::TaskType;
using Events::EventManager;

CleanerReadyToPurchaseState::CleanerReadyToPurchaseState() = default;
CleanerReadyToPurchaseState::~CleanerReadyToPurchaseState() = default;

void CleanerReadyToPurchaseState::Initialize() {
    CleanerModel& model = *_cleaner->Model;
    Price = model.PricePurchase;
    if (EntityHudView* hud = _cleaner->View->HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (CleanerUnitView* figure = _cleaner->UnitView()) figure->Hide();
    _active = true;
    ItemController* buy = _cleaner->ItemBuyUpdate();
    // The pad is offered before the camera shows the sign.
    if (buy) _gameManager->AddItem(buy, true);
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(HudTransform(), nullptr, true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                     [this](const std::any& payload) { FloodNumClick(payload); });
    if (buy) {
        _payment = std::make_unique<PaymentStep>(*_gameManager, model, *buy, model.ID,
                                                 PaymentStep::PriceKind::Purchase, HudTransform());
        _payment->Begin([this] { UnlockOnItem(); }, {}, PaymentStep::AtZero::Complete,
                        PaymentStep::Registration::ListenOnly);
    } else if (model.PricePurchase <= 0) {
        UnlockOnItem();
    }
}

void CleanerReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    if (_payment) _payment->End();
    _gameManager->RemoveItem(_cleaner->ItemBuyUpdate());
}

Engine::Ref<Engine::Transform> CleanerReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _cleaner->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _cleaner->Transform();
}

void CleanerReadyToPurchaseState::FloodNumClick(const std::any&) {
    EntityHudView* hud = _cleaner->View->HudView.Get();
    if (_active && hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_cleaner->Model->PricePurchase);
}

void CleanerReadyToPurchaseState::UnlockOnItem() {
    CleanerModel& model = *_cleaner->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    _gameManager->FireProgressChanged(BuildStars());
    LoadResourceController::GetInstance().AwaitToDayTask(model.IsHorseParkCleaner ? TaskType::HireHorseWaiter
                                                         : model.IsBonfireCleaner ? TaskType::HireBonfireWaiter
                                                                                  : TaskType::HireCleaner);
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        CleanerController* cleaner = _cleaner;
        camera->SetTarget(HudTransform(),
                          [cleaner] {
                              if (CleanerUnitView* figure = cleaner->UnitView())
                                  figure->PlayUnitParticles(cleaner->Model->Lvl);
                          },
                          true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    // Everything below runs on this state after the switch: keep what it needs first.
    CleanerController* cleaner = _cleaner;
    GameManager* gameManager = _gameManager;
    gameManager->FireCleanerPurchased(cleaner);
    cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
}

} // namespace Game::Level::Cleaner::CleanerState
