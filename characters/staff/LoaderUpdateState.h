#pragma once

#include <memory>

#include "characters/staff/LoaderState.h"

namespace Game::Level {
class UpgradeOffer;
}

namespace Game::Level::Loader::LoaderStates {

// Shared by the idle and walking states: while a hired loader waits or walks, the upgrade of its
// area's loaders is offered on the pad of the area's most recently hired loader and paid chunk by
// chunk. An upgrade raises every hired loader of the area by one level. Each working state enters
// it before its own entry and leaves it after its own exit; the pad stays registered across.
class LoaderUpdateState : public LoaderState {
public:
    LoaderUpdateState();
    ~LoaderUpdateState() override;

    void Initialize() override;
    void Dispose() override;

    void CheckIsUpdatable(int stars);

    // The upgrade price still to pay when the state began (the chunk rule's full price).
    int Price = 0;

protected:
    bool IsUpdatableNow(int stars) const;

private:
    void OnUpgradePaid();

    std::unique_ptr<UpgradeOffer> _offer;
};

} // namespace Game::Level::Loader::LoaderStates
