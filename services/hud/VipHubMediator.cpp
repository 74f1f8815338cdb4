/*
 * Supplies the VIP's part of an offer window: the guide step on showing, the check before an
 * advert or share, the reward, and the clean-up on hiding. These steps work on the game manager's
 * current VIP, looked up afresh each time because there may be none.
 */
#include "services/hud/VipHubMediator.h"

#include "characters/vip/VipController.h"
#include "data/model/GuideMode.h"
#include "data/tables/progression/TaskType.h"

namespace Game::UI::Hud {

Game::Level::VipController* VipHubMediator::Vip() const {
    return _gameManager != nullptr ? _gameManager->Vip : nullptr;
}

void VipHubMediator::AfterShow() {
    Game::Config::GuideMode mode;
    mode.id = GuideStep;
    mode.value = false;
    Events::EventManager::Instance().dispacthEvent(Game::Config::ConstConfig::Event_GuidItemGroup, mode);
}

bool VipHubMediator::IsLeave() {
    Game::Level::VipController* vip = Vip();
    if (vip == nullptr) return true;
    if (vip->IsLeave) {
        LoadResourceController::GetInstance().OnCommonHintClick(LeftToast);
        ClosePanel();
        return true;
    }
    // Raised only for a VIP that is staying; AfterHide lowers it again if the window closes
    // unserved.
    vip->IsPlayAd = true;
    return false;
}

void VipHubMediator::OverServeVip() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.AwaitToDayTask(Game::Config::TaskType::ServeVIP);
    hub.HasVipGuest(false);
    // The day's task and the guest flag are updated even when there is no VIP left to send off.
    if (Game::Level::VipController* vip = Vip()) vip->WalkToRoom();
}

// Unserved, the VIP's wait runs again, so it still leaves in time.
void VipHubMediator::AfterHide() {
    if (IsServed()) return;
    if (Game::Level::VipController* vip = Vip()) vip->IsPlayAd = false;
}

} // namespace Game::UI::Hud
