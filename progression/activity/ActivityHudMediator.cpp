#include "progression/activity/ActivityHudMediator.h"

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void ActivityHudMediator::Hide() {
    LoadResourceController::GetInstance().OnGiftWindowClosed();
}

} // namespace Game::UI::Hud
