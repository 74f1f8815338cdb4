#pragma once

#include "places/utility/UtilityState.h"

namespace Game::Level::Utility::UtilityStates {

// The storeroom is closed: its meshes hidden, its closed walls by hotel level; it opens (the
// camera visiting it) as soon as the stars or the purchase of its area allow.
class UtilityHiddenState : public UtilityState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnLvlChanged(int level);
    void OnProgressChanged(int stars);
    void OnAreaPurchased(AreaController* area);

private:
    void Test(const AreaController* area, int stars);

    UI::GameView* _gameView = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Utility::UtilityStates
