#pragma once

#include "characters/staff/CleanerWalkState.h"

namespace Game::Level::Cleaner::CleanerState {

// The walk to a used pad; the cleaner turns home when someone else has finished the pad.
class CleanerWalkToItemState : public CleanerWalkState {
public:
    explicit CleanerWalkToItemState(ItemController* item);

    void OnReachDistance() override;
    void CheckItemUsed() override;
};

} // namespace Game::Level::Cleaner::CleanerState
