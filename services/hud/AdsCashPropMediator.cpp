#include "services/hud/AdsCashPropMediator.h"

#include "framework/flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void AdsCashPropMediator::Hide() {
    if (GameManager* manager = LoadResourceController::GetInstance().mGameManager)
        manager->IsShowAdsUI = false;
}

} // namespace Game::UI::Hud
