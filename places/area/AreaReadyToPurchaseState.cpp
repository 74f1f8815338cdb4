#include "places/area/AreaReadyToPurchaseState.h"

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/Mode_InventoryArea.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/area/AreaPurchasedState.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Area {

using Config::ConstConfig;

namespace {
// Guide steps that open when areas 3 and 4 are bought.
constexpr int kGuideStepOfArea3 = 24;
constexpr int kGuideStepOfArea4 = 15;
} // namespace

AreaReadyToPurchaseState::AreaReadyToPurchaseState() = default;
AreaReadyToPurchaseState::~AreaReadyToPurchaseState() = default;

void AreaReadyToPurchaseState::Initialize() {
    AreaModel& model = *_area->Model;
    AreaView& view = *_area->View;
    model.IsLocked = false;
    model.SetChanged();
    Price = model.PricePurchase;
    _payment = std::make_unique<PaymentStep>(*_gameManager, model, *_area->ItemBuyUpdate,
                                             view.gameObject().name, PaymentStep::PriceKind::Purchase,
                                             Engine::Ref<Engine::Transform>(&view.HudView->transform()));
    // The cash part of each step; this state decides the step and calls the payment itself.
    _payment->Begin({}, {}, PaymentStep::AtZero::KeepResidue, PaymentStep::Registration::CallerDrives);
    _alive = std::make_shared<AreaReadyToPurchaseState*>(this);

    view.HudView->gameObject().SetActive(true);
    view.HudView->ReadyToPuchase();
    view.HideFloors();
    view.HideHidingWalls();
    view.HidePermanentWalls();
    view.HideSpecialHidingWalls();
    if (_gameView != nullptr && _gameView->CameraController) {
        _gameView->CameraController->SetTarget(Engine::Ref<Engine::Transform>(&view.HudView->transform()),
                                               nullptr, true);
        _gameView->CameraController->ZoomIn(true, 10.0f, 0.8f);
    }
    _area->ItemBuyUpdate->PLAYER_ON_ITEM.Add({this, &AreaReadyToPurchaseState::OnPlayerOnItem});
    _gameManager->AddItem(_area->ItemBuyUpdate.get(), true);
    _subscribed = true;
}

void AreaReadyToPurchaseState::OnPlayerOnItem(ItemController*) {
    is_reducash = false;
    isreduother = false;
    const bool cashPaid = PayCash();
    const bool goodsDelivered = DeliverGoods();
    if (cashPaid && goodsDelivered) {
        Purchase();
        return;
    }
    if (!is_reducash && !isreduother)
        LoadResourceController::GetInstance().OpenAreaUpWindow(_area->Model.get());
}

// The cash condition: met once nothing is left to pay; otherwise one chunk is
// paid when the purse holds cash and no window holds the progress. The step
// that pays never counts as met.
bool AreaReadyToPurchaseState::PayCash() {
    if (_area->Model->PricePurchase <= 0) return true;
    if (_gameManager->Model->Cash() > 0 && !_gameManager->IsPanelHoldProgress) {
        _payment->PayChunkOnly();
        is_reducash = true;
    }
    return false;
}

// The goods condition: met once no goods row wants more; otherwise the first
// good the player carries that a row still wants starts a delivery, and no step
// is met while it flies.
bool AreaReadyToPurchaseState::DeliverGoods() {
    if (isgoon) {
        isreduother = true;
        return false;
    }
    AreaModel& model = *_area->Model;
    for (const Config::InventoryType carried : _gameManager->Model->InventoryTypes()) {
        for (std::size_t row = 0; row < model.purchase.size(); ++row) {
            if (model.purchase[row].Type != carried || model.purchase[row].Num <= 0) continue;
            isreduother = true;
            isgoon = true;
            std::weak_ptr<AreaReadyToPurchaseState*> alive = _alive;
            Config::Mode_InventoryArea request{carried, _area->View->HudView->transform().position(),
                                               [alive, row](bool delivered) {
                                                   if (auto state = alive.lock())
                                                       (*state)->OnDelivered(row, delivered);
                                               }};
            Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_InventoryArea, request);
            return false;
        }
    }
    for (const auto& goods : model.purchase)
        if (goods.Num > 0) return false;
    return true;
}

// A failed delivery frees the pad too, so it never blocks the area.
void AreaReadyToPurchaseState::OnDelivered(std::size_t row, bool delivered) {
    AreaModel& model = *_area->Model;
    if (delivered && row < model.purchase.size() && model.purchase[row].Num > 0) {
        auto& goods = model.purchase[row];
        --goods.Num;
        _gameManager->Model->SaveAreaGoodsRemaining(model.ID, goods.Type, goods.Num);
    }
    isgoon = false;
    model.SetChanged();
}

void AreaReadyToPurchaseState::Purchase() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.CloseAreaUpWindow();
    AreaModel& model = *_area->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    EntityController::SavePurchase(model, saved);
    AreaController* area = _area;
    GameManager* manager = _gameManager;
    manager->FireAreaPurchased(area);
    area->SwitchToState(std::make_unique<AreaPurchasedState>());
    // This state has ended: only the values kept above are used from here on.
    hub.RefGameActivity(false);
    if (area->Area == 3 && !hub.IsHasGuid(kGuideStepOfArea3)) hub.OpenGuidStep(kGuideStepOfArea3);
    if (area->Area == 4 && !hub.IsHasGuid(kGuideStepOfArea4)) hub.OpenGuidStep(kGuideStepOfArea4);
}

void AreaReadyToPurchaseState::Dispose() {
    _ended = true;
    _alive.reset();
    if (!_subscribed) return;
    _subscribed = false;
    _area->ItemBuyUpdate->PLAYER_ON_ITEM.Remove({this, &AreaReadyToPurchaseState::OnPlayerOnItem});
    _payment->End();
    _gameManager->RemoveItem(_area->ItemBuyUpdate.get());
    // The reveal calls the camera to the area's rooms; a level being left reveals
    // nothing.
    if (_area->Model->IsPurchased && _area->View && _area->View->ItemZoom) _area->View->ItemZoom->ZoomIn();
}

} // namespace Game::Level::Area
