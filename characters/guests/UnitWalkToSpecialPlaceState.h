#pragma once

#include <memory>

#include "characters/guests/UnitWalkState.h"

namespace Game::Level {
class InventoryController;
}

namespace Game::Level::Unit {

// A guest carrying its saddle or firewood to its stall's mounting point or to its point at the
// seat (by its seat index; point 1 for a guest the seat does not know, within the seat's
// points), then riding (UnitInHorseMewsState) or sitting down (UnitInBonfirePlaceState). The
// good is removed as the walk ends.
template <class T> class UnitWalkToSpecialPlaceState : public UnitWalkState {
public:
    UnitWalkToSpecialPlaceState(T* target, std::unique_ptr<InventoryController> good);
    ~UnitWalkToSpecialPlaceState() override;

    void Initialize() override;
    void Dispose() override;

    T* Target;

protected:
    void OnReachDistance() override;

private:
    std::unique_ptr<InventoryController> _good;
};

} // namespace Game::Level::Unit
