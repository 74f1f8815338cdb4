#pragma once

#include "characters/staff/WaiterState.h"

namespace Game::Level::Waiter {

// The waiter out of sight until a progress change makes it purchasable. A waiter saved as
// bought in an area not bought yet starts work once a progress change finds its area bought.
class WaiterHiddenState : public WaiterState {
public:
    void Initialize() override;
    void Dispose() override;
    void OnProgressChanged(int stars);

private:
    bool _active = false;
};

} // namespace Game::Level::Waiter
