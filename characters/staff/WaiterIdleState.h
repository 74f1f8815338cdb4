#pragma once

#include <any>

#include "characters/staff/WaiterState.h"

namespace Game::Level::Waiter {

// The bought waiter at its place: it pours wine when the bar serves a guest and welcomes a
// horse when the parking serves one.
class WaiterIdleState : public WaiterState {
public:
    void Initialize() override;
    void Dispose() override;
    void OnAnimation(const std::any& payload);

private:
    bool _listening = false;
};

} // namespace Game::Level::Waiter
