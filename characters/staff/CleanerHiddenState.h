#pragma once

#include "characters/staff/CleanerState.h"

namespace Game::Level::Cleaner::CleanerState {

// Waits out of sight until the cleaner can be offered: its figure and sign hidden, re-tested
// on every progress change and when its own area is bought. A cleaner saved as hired in an
// area not bought yet goes to work as soon as the area is bought, never paid twice.
class CleanerHiddenState : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnProgressChanged(int stars);
    void OnAreaPurchased(AreaController* area);

private:
    void CheckIsPurchasable(int stars);

    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Cleaner::CleanerState
