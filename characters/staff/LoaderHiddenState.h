#pragma once

#include "characters/staff/LoaderState.h"

namespace Game::Level::Loader::LoaderStates {

// Out of sight until the offer rule holds: re-tested on a change of stars and on the purchase
// of the loader's own area. A loader saved as hired waits here for its area and then works.
class LoaderHiddenState : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnProgressChanged(int stars);
    void OnAreaPurchased(AreaController* area);

private:
    void CheckIsPurchasable(const AreaController* area, int stars);

    bool _active = false;
};

} // namespace Game::Level::Loader::LoaderStates
