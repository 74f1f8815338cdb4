#pragma once

#include "places/toilet/ToiletState.h"

namespace Game::Level {
class CleanerController;
}

namespace Game::Level::Toilet::ToiletState {

// The toilet is not offered yet: built cabins and sign hidden, the hidden-state walls follow
// the hotel level once the area is bought; the offer is tested again when the stars change,
// when its area is bought and when a cleaner of its area is hired. A toilet saved as bought
// goes to its bought state once its area is bought, without paying again.
class ToiletHiddenState : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);
    void OnProgressChanged(int stars);
    void OnAreaPurchased(AreaController* area);
    void OnCleanerPurchased(CleanerController* cleaner);

private:
    void CheckIsPurchasable(int stars);

    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Toilet::ToiletState
