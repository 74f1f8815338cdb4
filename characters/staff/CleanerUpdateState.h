#pragma once

#include <memory>

#include "characters/staff/CleanerState.h"

namespace Game::Level {
class UpgradeOffer;
}

namespace Game::Level::Cleaner::CleanerState {

// Shared by the working states (idle, walking, cleaning): while a hired cleaner works, its
// upgrade is offered on its buy pad whenever the stars and prerequisites allow, and paid chunk
// by chunk beside the work. Every working state enters it before its own entry and leaves it
// after its own exit; the pad stays registered across the switches.
class CleanerUpdateState : public CleanerState {
public:
    CleanerUpdateState();
    ~CleanerUpdateState() override;

    void Initialize() override;
    void Dispose() override;

    void CheckIsUpdatable(int stars);

    // The upgrade price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

protected:
    bool IsUpdatableNow(int stars) const;

private:
    void OnUpgradePaid();

    std::unique_ptr<UpgradeOffer> _offer;
};

} // namespace Game::Level::Cleaner::CleanerState
