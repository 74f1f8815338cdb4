/*
 * Opens the offer window for an advert box and then waits for an event instead of ticking. The
 * event fires the box's finish and stands the player again, and Dispose drops the listener. The
 * joystick is not read here, so touching it does not end this state.
 */
#include "characters/player/PlayerShowAdsBoxState.h"

#include <any>

#include "data/config/AdsType.h"
#include "data/config/ConstConfig.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemController.h"
#include "services/LoadResourceController.h"
#include "services/hud/AdsCashPropMediator.h"

namespace Game::Level::Player {

using Config::ConstConfig;

void PlayerShowAdsBoxState::Initialize() {
    // Listening starts before the window opens, so an event sent while it opens is not missed.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_AdsFireItemFinished, this,
                                             [this](const std::any&) { OnAdsFireItemFinished(); });
    const auto* box = dynamic_cast<const ItemAdsBoxController*>(_item);
    const ItemAdsBoxView* view = box ? box->View.Get() : nullptr;
    // If the pad is not an advert box or has no view, the ride is noted as 0 and the window opens
    // with AdsType::None.
    LoadResourceController::RideId_checke = view ? static_cast<int>(view->GetRideType()) : 0;
    if (view != nullptr) Engine::Log::Info("advert box: " + std::string(Config::EnumName(view->GetAdsType())) + " stepped on");
    LoadResourceController::GetInstance().OpenWindow<UI::Hud::AdsCashPropMediator>(
        view ? view->GetAdsType() : Config::AdsType::None);
}

void PlayerShowAdsBoxState::OnAdsFireItemFinished() {
    _item->FireItemFinished();
    SwitchToIdle();
}

void PlayerShowAdsBoxState::Dispose() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_AdsFireItemFinished, this);
}

} // namespace Game::Level::Player
