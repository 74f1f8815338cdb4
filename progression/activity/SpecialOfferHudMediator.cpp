#include "progression/activity/SpecialOfferHudMediator.h"

#include "framework/flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void SpecialOfferHudMediator::Hide() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (hub.mGameManager != nullptr) hub.mGameManager->IsShowAdsUI = false;
    hub.RefActionBtn_Activity();
}

} // namespace Game::UI::Hud
