#include "places/room/RoomReadyToPurchaseState.h"

#include <memory>
#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/common/RoomView.h"
#include "places/room/BooTween.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Room::RoomState {

using Config::ConstConfig;
using Events::EventManager;

void RoomReadyToPurchaseState::Initialize() {
    RoomView& view = *_room->View;
    EntityHudView* hud = view.HudView.Get();
    if (hud) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &RoomReadyToPurchaseState::OnLvlChanged};
    Price = _room->Model->PricePurchase;
    if (_room->Config && _room->Config->IsTween) ShowHudWithCamera();
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                     [this](const std::any& payload) { FloodNumClick(payload); });
    EventManager::Instance().onEvent(ConstConfig::Event_AllCameraZoomIn, this,
                                     [this](const std::any& payload) { CameraZoomIn(payload); });
    if (ItemController* buy = _room->ItemBuyUpdate()) {
        _payment = std::make_unique<PaymentStep>(*_gameManager, *_room->Model, *buy, _room->Model->ID,
                                                 PaymentStep::PriceKind::Purchase, HudTransform());
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (_room->Model->PricePurchase <= 0) {
        UnlockOnItem();
    }
}

Engine::Ref<Engine::Transform> RoomReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _room->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform())
               : Engine::Ref<Engine::Transform>(&_room->View->transform());
}

void RoomReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &RoomReadyToPurchaseState::OnLvlChanged};
    if (_payment) _payment->End();
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    EventManager::Instance().offEvent(ConstConfig::Event_AllCameraZoomIn, this);
}

void RoomReadyToPurchaseState::ShowHudWithCamera() {
    EntityHudView* hud = _room->View->HudView.Get();
    ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
    if (!hud || !camera) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

void RoomReadyToPurchaseState::UnlockOnItem() {
    RoomModel& model = *_room->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    RoomView& view = *_room->View;
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);

    EntityController::FlyPurchaseStars(*_gameManager, model);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.AwaitToDayTask(Config::TaskType::BuildRoom);

    // Everything below runs on this state after the switch: keep what it needs first.
    RoomController* room = _room;
    GameManager* gameManager = _gameManager;
    room->SwitchToState(std::make_unique<RoomAvailableState>());
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());

    if (auto sound = SoundLoaderManager::Instance()) {
        sound->AddFxSound(std::string(ConstConfig::Audio_room_build), false);
        sound->AddHapticVoulme(std::string(ConstConfig::Audio_room_build), false);
    }
    if (Engine::GameObject* meshes = view.MeshesHolder.Get())
        if (BooTween* pop = meshes->GetComponent<BooTween>().Get()) pop->PlayTween(nullptr);
    ApplyGuideEffects();
    if (room->Config) hub.RefActionBtn_Survey(room->Config->Id);
}

void RoomReadyToPurchaseState::ApplyGuideEffects() {
    if (!_room->Config) return;
    const Config::l_RoomConfig& row = *_room->Config;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (row.Hotel == 1 && row.Area == 1 && row.Number == 2) {
        hub.CloseGuidStep(3);
    } else if (row.Hotel == 1 && row.Area == 2 && (row.Number >= 4 && row.Number <= 6)) {
        if (!hub.IsHasGuid(23))
            EventManager::Instance().dispacthEvent(ConstConfig::Event_guidvip, std::string());
        else
            _gameManager->SetIsSpecialNeedMust(true);
    } else if (row.Hotel == 1 && row.Area == 3 && row.Number == 7) {
        hub.OpenGuidStep(11);
    } else if (row.Hotel == 1 && row.Area == 4 && row.Number == 10) {
        if (_gameManager->Model->TimesModel().Dur_Time_PassCard >= 1) hub.OpenGuidStep(16);
    } else if (row.Hotel == 1 && row.Area == 4 && row.Number == 11) {
        hub.OpenGuidStep(27);
    } else if (row.Hotel == 2 && row.Area == 1 && row.Number == 2) {
        _gameManager->SetIsSpecialNeedMust(true);
    }
}

void RoomReadyToPurchaseState::FloodNumClick(const std::any&) {
    EntityHudView* hud = _room->View->HudView.Get();
    if (hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_room->Model->PricePurchase);
}

void RoomReadyToPurchaseState::CameraZoomIn(const std::any& payload) {
    const auto* area = std::any_cast<std::string>(&payload);
    if (!area || *area != std::to_string(_room->Model->Area)) return;
    if (_room->Config && _room->Config->IsTween) return;
    ShowHudWithCamera();
}

void RoomReadyToPurchaseState::OnLvlChanged(int level) {
    if (_active) _room->View->UpdateWallsHiddenState(level);
}

} // namespace Game::Level::Room::RoomState
