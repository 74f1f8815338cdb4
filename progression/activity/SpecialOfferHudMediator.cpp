#include "progression/activity/SpecialOfferHudMediator.h"

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void SpecialOfferHudMediator::Hide() {
    LoadResourceController::GetInstance().OnGiftWindowClosed();
}

} // namespace Game::UI::Hud
