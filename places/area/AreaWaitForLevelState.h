#pragma once

#include "places/area/AreaState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Area {

// An area whose hotel level is not reached: locked sign (shown only when the
// area is the next one to come), floors and walls hidden, and a pad that names
// the level needed.
class AreaWaitForLevelState : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    // Shows the sign when this area comes with the next level, and offers the
    // area once ready.
    void ApplyLevelRule(int hotelLevel);
    void OnPlayerOnItem(ItemController* pad);
    void OnLevelChanged(int level);
    void OnAreaPurchased(AreaController* area);
    bool _subscribed = false;
};

} // namespace Game::Level::Area
