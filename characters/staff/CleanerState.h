#pragma once

#include "characters/staff/WorkerState.h"

namespace Game::Level {
class AreaController;
class CleanerController;
class ItemController;
} // namespace Game::Level

namespace Game::Level::Cleaner::CleanerState {

// Base of the cleaner states: the cleaner, the timer, the level's game manager and the game
// view from the cleaner's own context, the offer rule and the search for work.
class CleanerState : public Staff::WorkerState {
public:
    Injection::InjectFieldList InjectFields() const override;

    // The venue the cleaner serves exists and is bought (a room cleaner always has its rooms).
    bool IsReady() const;
    // The first registered pad this cleaner cleans (its area, its pad type, its kind of
    // place), or null. Nothing is reserved: several workers may clean one pad.
    ItemController* FindWork() const;
    // The search as ITEM_ADDED calls it: the pad just registered is not looked at, the first
    // pad of the registry is taken (walks to it when found).
    void FindUsedItem(ItemController* added);

protected:
    // The offer rule for a build-star count: area bought, the stars (with the hotel-1 guide
    // gate), the venue and the cleaner's own prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;

    CleanerController* _cleaner = nullptr;
};

} // namespace Game::Level::Cleaner::CleanerState
