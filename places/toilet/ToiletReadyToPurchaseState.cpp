/*
 * Offers the toilet for sale and carries out the purchase. Initialize shows the sign, points the
 * camera at it and starts a PaymentStep on the buy pad; the step calls UnlockOnItem when the price
 * is paid. UnlockOnItem saves the purchase, moves the toilet to its bought state and then starts
 * the sound, the tween and the guide steps. The payment can complete inside Initialize, so the
 * rest of the setup is done before Begin is called.
 */
#include "places/toilet/ToiletReadyToPurchaseState.h"

#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RestConfig.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/room/BooTween.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Toilet::ToiletState {

using Config::ConstConfig;

// Defined here, where PaymentStep is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
ToiletReadyToPurchaseState::ToiletReadyToPurchaseState() = default;
ToiletReadyToPurchaseState::~ToiletReadyToPurchaseState() = default;

Injection::InjectFieldList ToiletReadyToPurchaseState::InjectFields() const {
    return Injection::Inject<&ToiletReadyToPurchaseState::_gameView>(ToiletState::InjectFields());
}

void ToiletReadyToPurchaseState::Initialize() {
    ToiletView& view = *_toilet->View;
    if (EntityHudView* hud = view.HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    // OnLvlChanged does nothing while this is false, so it is set before the first call.
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &ToiletReadyToPurchaseState::OnLvlChanged};
    Price = _toilet->Model->PricePurchase;
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(HudTransform(), nullptr, true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    if (ItemController* buy = _toilet->ItemBuyUpdate()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(*_gameManager, *_toilet->Model, *buy, _toilet->Model->ID,
                                                 PaymentStep::PriceKind::Purchase, HudTransform());
        // The step is already stored in the member at this point, because Dispose ends it through
        // _payment and Begin may unlock the toilet right away.
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (_toilet->Model->PricePurchase <= 0) {
        // Without a buy pad nothing can be paid here: a price of 0 unlocks at once, a price of 50
        // leaves the toilet on offer.
        UnlockOnItem();
    }
}

void ToiletReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ToiletReadyToPurchaseState::OnLvlChanged};
    if (_payment) _payment->End();
}

// The camera and the payment step need a place to aim at, so a toilet without a sign gives its own
// transform.
Engine::Ref<Engine::Transform> ToiletReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _toilet->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform())
               : Engine::Ref<Engine::Transform>(&_toilet->View->transform());
}

void ToiletReadyToPurchaseState::OnLvlChanged(int level) {
    if (_active) _toilet->View->UpdateWallsHiddenState(level);
}

void ToiletReadyToPurchaseState::UnlockOnItem() {
    ToiletModel& model = *_toilet->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    EntityController::FlyPurchaseStars(*_gameManager, model);

    // Everything below runs on this state after the switch: keep what it needs first.
    ToiletController* toilet = _toilet;
    GameManager* gameManager = _gameManager;
    // Comes after the purchase was saved, so the bought state starts on a toilet already recorded
    // as bought.
    toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    if (auto sound = SoundLoaderManager::Instance()) {
        sound->AddFxSound(std::string(ConstConfig::Audio_room_build), false);
        sound->AddHapticVoulme(std::string(ConstConfig::Audio_room_build), false);
    }
    // The bought state's Initialize turns these meshes on, so the tween is started after the
    // switch.
    if (Engine::GameObject* meshes = toilet->View->MeshesHolder.Get())
        if (BooTween* pop = meshes->GetComponent<BooTween>().Get()) pop->PlayTween(nullptr);
    StartGuideSteps();
}

// The two conditions are independent: area 3, number 3 in hotel 2 opens step 13 and then step 20.
void ToiletReadyToPurchaseState::StartGuideSteps() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_toilet->Config && _toilet->Config->Area == 3 && _toilet->Config->Number == 3) hub.OpenGuidStep(13);
    if (_gameManager->Model->Hotel() == 2) hub.OpenGuidStep(20);
}

} // namespace Game::Level::Toilet::ToiletState
