/*
 * Takes the cleaner to one pad and passes that pad on to the cleaning state, or turns back when
 * nothing is left to clean.
 */
#include "characters/staff/CleanerWalkToItemState.h"

#include <memory>

#include "characters/staff/CleanerCleaningState.h"
#include "characters/staff/CleanerWalkHomeState.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

// The item is dereferenced for its transform here, so it must not be null.
CleanerWalkToItemState::CleanerWalkToItemState(ItemController* item) : CleanerWalkState(item, item->Transform()) {}

void CleanerWalkToItemState::CheckItemUsed() {
    if (_Item->Model().Duration <= 0.0f) _cleaner->SwitchToState(std::make_unique<CleanerWalkHomeState>());
}

void CleanerWalkToItemState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_unique<CleanerCleaningState>(_Item));
}

} // namespace Game::Level::Cleaner::CleanerState
