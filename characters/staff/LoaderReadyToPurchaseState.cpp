#include "characters/staff/LoaderReadyToPurchaseState.h"

#include <vector>

#include "characters/camera/CameraController.h"
#include "characters/common/LoaderUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameView.h"
#include "places/common/EntityController.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemController.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Loader::LoaderStates {

using Config::ConstConfig;
using Config::TaskType;
using Events::EventManager;

LoaderReadyToPurchaseState::LoaderReadyToPurchaseState() = default;
LoaderReadyToPurchaseState::~LoaderReadyToPurchaseState() = default;

void LoaderReadyToPurchaseState::Initialize() {
    LoaderModel& model = *_loader->Model;
    Price = model.PricePurchase;
    LoadResourceController::GetInstance().OpenGuidStep(GuideStep);
    if (EntityHudView* hud = _loader->View->HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (LoaderUnitView* figure = _loader->UnitView()) figure->Hide();
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(HudTransform(), nullptr, true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    _active = true;
    ItemController* buy = _loader->ItemBuyUpdate();
    if (buy) {
        buy->PLAYER_ON_ITEM += {this, &LoaderReadyToPurchaseState::OnPlayerOnItem};
        _gameManager->AddItem(buy, true);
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

void LoaderReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    if (_payment) _payment->End();
    if (ItemController* buy = _loader->ItemBuyUpdate()) {
        buy->PLAYER_ON_ITEM -= {this, &LoaderReadyToPurchaseState::OnPlayerOnItem};
        _gameManager->RemoveItem(buy);
    }
}

void LoaderReadyToPurchaseState::OnPlayerOnItem(ItemController*) {
    if (_active) LoadResourceController::GetInstance().CloseGuidStep(GuideStep);
}

Engine::Ref<Engine::Transform> LoaderReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _loader->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _loader->Transform();
}

void LoaderReadyToPurchaseState::FloodNumClick(const std::any&) {
    EntityHudView* hud = _loader->View->HudView.Get();
    if (_active && hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_loader->Model->PricePurchase);
}

void LoaderReadyToPurchaseState::UnlockOnItem() {
    LoaderModel& model = *_loader->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue. A new hire joins the level its area shares.
    const std::vector<LoaderController*> hired = _gameManager->FindPurchasedLoaderByArea(model.Area);
    if (!hired.empty() && hired.front() != _loader) {
        model.Lvl = hired.front()->Model->Lvl;
        saved.SavePlaceLvl(model.ID, model.Lvl);
        model.UpdateModel();
    }
    EntityController::SavePurchase(model, saved);
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        LoaderController* loader = _loader;
        camera->SetTarget(HudTransform(),
                          [loader] {
                              if (LoaderUnitView* figure = loader->UnitView())
                                  figure->PlayUnitParticles(loader->Model->Lvl);
                          },
                          true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    // Everything below runs on this state after the switch: keep what it needs first.
    LoaderController* loader = _loader;
    GameManager* gameManager = _gameManager;
    const bool canteenWaiter = model.IsCanteenWriter;
    loader->Idle();
    loader->FireStaffPurchased();
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    LoadResourceController::GetInstance().AwaitToDayTask(canteenWaiter ? TaskType::HireCanteenWaiter
                                                                       : TaskType::HireLoader);
}

} // namespace Game::Level::Loader::LoaderStates
