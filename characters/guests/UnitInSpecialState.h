#pragma once

#include <memory>

#include "characters/guests/UnitState.h"

namespace Game::Level {
class InventoryController;
}

namespace Game::Level::Unit {

// A guest at the stock pad of the horse park or the bonfire yard taking its good: a saddle or
// firewood is made from the venue's pool, flies from the pad into the guest's hands (0.3 s),
// and as it lands the venue's stock loses one visit and the venue earns its fee (no character
// bonus); the guest then carries the good to its target (UnitWalkToSpecialPlaceState). The
// target is the stall (HorseMewsController) or the seat (BonfirePlaceController) it took.
template <class T> class UnitInSpecialState : public UnitState {
public:
    static constexpr float _inventoryFlyTime = 0.3f;

    explicit UnitInSpecialState(T* target);
    ~UnitInSpecialState() override;

    void Initialize() override;
    void Dispose() override;

    void OnCustomerGetInventory(InventoryController* good);

    T* Target;

private:
    std::unique_ptr<InventoryController> _good;
};

} // namespace Game::Level::Unit
