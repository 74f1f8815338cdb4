#pragma once

#include "places/common/EntityState.h"

namespace Game::Level {
class AreaController;
class WaiterController;
} // namespace Game::Level

namespace Game::Level::Waiter {

// Base of the stationary waiter's states: the waiter and the level's game manager, from the
// waiter's own context, and the offer rule.
class WaiterState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

    // Its workplace is bought: the parking in hotel 1, the bar in any other hotel.
    bool IsReady() const;

protected:
    // The area bought, the stars reaching the target (with the hotel-1 guide gate), the
    // workplace bought and the waiter's own prerequisites.
    bool IsPurchasable(bool areaBought, int stars) const;

    WaiterController* _waiter = nullptr;
};

} // namespace Game::Level::Waiter
