/*
 * Connects the timer to the tick hooks of the derived states and maps the pad under the player to
 * the state that works on it. FindClosestUsedItem does the mapping when a derived state calls it,
 * and changes nothing if there is no pad or its type has no case. Cleaning pads are first claimed
 * through SetPlayerClean.
 */
#include "characters/player/PlayerFindEntityState.h"

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerBartenderState.h"
#include "characters/player/PlayerCleanPlaceState.h"
#include "characters/player/PlayerCleaningState.h"
#include "characters/player/PlayerElevatorState.h"
#include "characters/player/PlayerFeedHorseState.h"
#include "characters/player/PlayerOnItemState.h"
#include "characters/player/PlayerParkingState.h"
#include "characters/player/PlayerReceptionState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/ItemController.h"
#include "places/common/ItemModel.h"

namespace Game::Level::Player {

// A derived state that overrides this must call it too, or its OnTick and OnSecondTick get no
// calls.
void PlayerFindEntityState::Initialize() {
    _timer->TICK() += {this, &PlayerFindEntityState::Tick};
    _timer->ONE_SECOND_TICK() += {this, &PlayerFindEntityState::SecondTick};
}

// Removes exactly the two handlers that Initialize added; the timer would otherwise keep calling a
// state that has been left.
void PlayerFindEntityState::Dispose() {
    _timer->TICK() -= {this, &PlayerFindEntityState::Tick};
    _timer->ONE_SECOND_TICK() -= {this, &PlayerFindEntityState::SecondTick};
}

void PlayerFindEntityState::FindClosestUsedItem() {
    ItemController* item = _gameManager->FindClosestUsedItem();
    if (!item) return;
    switch (item->Type()) {
    case ItemType::Clean:
        // The claim comes before the new state is built, so that state finds the player's cleaning
        // time already in the model.
        SetPlayerClean(*item);
        _player->SwitchToState(std::make_unique<PlayerCleaningState>(*item));
        break;
    case ItemType::CashPile:
    case ItemType::BuyUpdate:
        _player->SwitchToState(std::make_unique<PlayerOnItemState>(*item));
        break;
    case ItemType::ReceptionDesk: {
        // The callback captures the player and the pad rather than this state, so it does not
        // depend on the state still existing when the answer comes. Without a served customer the
        // player stays in its current state.
        PlayerController* player = _player;
        _gameManager->IsCustomerToPlace([player, item](bool isServed) {
            if (isServed) player->SwitchToState(std::make_unique<PlayerReceptionState>(*item));
        });
        break;
    }
    case ItemType::ShowHud:
        _player->SwitchToState(std::make_unique<PlayerElevatorState>(*item));
        break;
    case ItemType::Bartender:
        _player->SwitchToState(std::make_unique<PlayerBartenderState>(*item));
        break;
    case ItemType::Parking:
        _player->SwitchToState(std::make_unique<PlayerParkingState>(*item));
        break;
    case ItemType::HorseMews:
        _player->SwitchToState(std::make_unique<PlayerFeedHorseState>(*item));
        break;
    case ItemType::BonfirePlace:
        _player->SwitchToState(std::make_unique<PlayerCleanPlaceState>(*item));
        break;
    default:
        // Goods pads belong to the utility module; advert boxes and the elevator are looked
        // at only when the player comes to a stand.
        break;
    }
}

void PlayerFindEntityState::SetPlayerClean(ItemController& item) {
    item.IsPlayerClean = true;
    _gameManager->RemoveItem(&item);
    ItemModel& model = item.Model();
    // Equal values mean that no cleaning time has run off yet. A pad at 5 of 5 gets the player's
    // time in both fields and so starts full, while one at 3 of 5 keeps its remaining 3.
    if (model.Duration == model.DurationNominal) {
        const float bonus = _gameManager->Model->PersonPowerAndPifuStorage().addition_CleraSpeed;
        model.Duration = model.DurationNominal = _config->GetPlayerCleaningTime(bonus);
    }
    // Reported even when the times stay as they were.
    model.SetChanged();
}

} // namespace Game::Level::Player
