/*
 * Lists the good and the game timer as the two fields injection fills for each derived state.
 */
#include "characters/goods/InventoryState.h"

#include "characters/goods/InventoryController.h"
#include "framework/core/Timer.h"

namespace Game::Level {

Injection::InjectFieldList InventoryState::InjectFields() const {
    return Injection::Inject<&InventoryState::_inventory, &InventoryState::_timer>();
}

} // namespace Game::Level
