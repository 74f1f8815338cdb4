#pragma once

#include <memory>

#include "characters/staff/CleanerState.h"
#include "characters/staff/StaffUpdateState.h"

namespace Game::Level::Cleaner::CleanerState {

// Shared by the working states (idle, walking, cleaning): while a hired cleaner works, its
// upgrade is offered on its buy pad whenever the stars and prerequisites allow, and paid chunk
// by chunk beside the work. Every working state enters it before its own entry and leaves it
// after its own exit; the pad stays registered across the switches.
class CleanerUpdateState : public Staff::StaffUpdateState<CleanerState> {
private:
    std::unique_ptr<UpgradeOffer> MakeOffer() const override;
    bool IsUpdatableNow(int stars) const override;
    void OnUpgradePaid() override;
};

} // namespace Game::Level::Cleaner::CleanerState
