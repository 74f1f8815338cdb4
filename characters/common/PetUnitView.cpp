/*
 * Sets the pet's reward badge, skipping whichever part is not assigned.
 */
#include "characters/common/PetUnitView.h"

#include <string>

#include "services/LoadResourceController.h"

namespace Game::Level {

void PetUnitView::Awake() {
    UnitView::Awake();
    // The sprite path is built once, on waking, from the hotel number: 2 gives
    // "UITexture/Money/Cash2type1". A later change of the number does not reach this icon.
    if (Engine::Image* image = cashImage.Get())
        image->sprite =
            "UITexture/Money/Cash" + std::to_string(LoadResourceController::OpeningHotel) + "type1";
}

void PetUnitView::SetPetReward(bool show) {
    if (Engine::GameObject* badge = reward.Get()) badge->SetActive(show);
}

void PetUnitView::SetPetRewardText(int count) {
    if (Engine::Text* text = rewardText.Get()) text->text = std::to_string(count);
}

} // namespace Game::Level
