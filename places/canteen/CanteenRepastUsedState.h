#pragma once

#include "data/config/InventoryType.h"
#include "engine/tween/TweenHandle.h"
#include "places/canteen/CanteenRepastUpdateState.h"

namespace Game::Level {
class InventoryController;
}

namespace Game::Level::Canteen::CanteenRepastStates {

// A table where a guest sits and waits for the dishes it ordered: each delivered dish lowers
// its count (never below 0), shows that dish on the table and the guest eats; with every dish
// served the meal lasts 3 s, then the table earns its fee with the tip share (truncated, saved),
// becomes free and raises "Event_CanteenEnd" for its guest. The meal ends with the state, so a
// level torn down during it completes nothing. While it waits, the player stopping by its dish
// display is offered to hand over a carried dish.
class CanteenRepastUsedState : public CanteenRepastUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

    // The meal's length, in seconds.
    static constexpr float MealDuration = 3.0f;
    bool IsEating() const { return _meal.IsActive(); }

private:
    void OnRepastType(ItemController* pad, InventoryController* good);
    void OnPlayerIdle();
    void StartMeal();
    void EndMeal();

    float _duration = MealDuration;
    Config::InventoryType _inventoryType = Config::InventoryType::None;
    Engine::TweenHandle _meal;
    bool _listeningDishes = false;
    bool _active = false;
};

} // namespace Game::Level::Canteen::CanteenRepastStates
