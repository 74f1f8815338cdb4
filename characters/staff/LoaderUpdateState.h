#pragma once

#include <memory>

#include "characters/staff/LoaderState.h"
#include "characters/staff/StaffUpdateState.h"

namespace Game::Level::Loader::LoaderStates {

// Shared by the idle and walking states: while a hired loader waits or walks, the upgrade of its
// area's loaders is offered on the pad of the area's most recently hired loader and paid chunk by
// chunk. An upgrade raises every hired loader of the area by one level. Each working state enters
// it before its own entry and leaves it after its own exit; the pad stays registered across.
class LoaderUpdateState : public Staff::StaffUpdateState<LoaderState> {
private:
    std::unique_ptr<UpgradeOffer> MakeOffer() const override;
    bool IsUpdatableNow(int stars) const override;
    void OnUpgradePaid() override;
};

} // namespace Game::Level::Loader::LoaderStates
