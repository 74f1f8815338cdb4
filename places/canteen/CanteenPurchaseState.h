#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "places/canteen/CanteenState.h"
#include "places/common/HotelWallView.h"

namespace Game::Level::Canteen::CanteenStates {

// The bought canteen hall: it announces its purchase (the level builds its tables, the cash
// module their piles), shows its meshes, and keeps its hiding walls in step with the areas
// around it and the hotel level. Walls are walked in view order: the walls of bought areas are
// hidden, and the first wall whose area is not bought yet stays as it is and marks that such an
// area was met, after which every further wall is set by the area rule as the walk goes.
class CanteenPurchaseState : public CanteenState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnAreaPurchased(AreaController* area);
    void OnLvlChanged(int level);

private:
    std::vector<std::pair<AreaController*, Engine::Ref<HotelWallView>>> _wallAreaMap;
    bool _active = false;
};

} // namespace Game::Level::Canteen::CanteenStates
