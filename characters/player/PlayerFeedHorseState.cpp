/*
 * Poses the player for feeding and makes the horse in the stall eat along with it.
 */
#include "characters/player/PlayerFeedHorseState.h"

#include "characters/common/PlayerController.h"
#include "characters/common/UnitView.h"
#include "places/common/ItemHorseMewsController.h"

namespace Game::Level::Player {

void PlayerFeedHorseState::Pose() {
    Face(-90.0f);
    if (_player->View) _player->View->FeedHorse();
    // A pad of another type, a stall without a view or a view without a horse leaves just the
    // player animated.
    if (const auto* stall = dynamic_cast<const ItemHorseMewsController*>(_item))
        if (const ItemHorseMewsView* view = stall->View.Get())
            if (UnitView* horse = view->HorseUnitView().Get()) horse->Eat();
}

} // namespace Game::Level::Player
