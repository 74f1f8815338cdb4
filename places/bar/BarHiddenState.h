#pragma once

#include "places/bar/BarState.h"

namespace Game::Level::Bar::BarStates {

// The bar is not offered yet: meshes and sign hidden, the hidden-state walls by hotel level;
// the offer is tested again when the stars change. A bar saved as bought goes to its bought
// state once its area is bought, without paying again.
class BarHiddenState : public BarState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnProgressChanged(int stars);
    void OnLvlChanged(int level);
    void OnAreaPurchased(AreaController* area);

private:
    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Bar::BarStates
