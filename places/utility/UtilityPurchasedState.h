#pragma once

#include "places/utility/UtilityState.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}

namespace Game::Level::Utility::UtilityStates {

// The storeroom is open (in memory only: it is derived again at the next level start): its
// meshes shown, closed walls hidden, and each shelf and discard point shown once the area it
// belongs to is bought. The first opening starts guide step 5 (and its path in hotel 1).
class UtilityPurchasedState : public UtilityState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnAreaPurchased(AreaController* area);
    void UpdateShelves();

    static constexpr int GuideStep = 5;

private:
    Config::GameConfig* _config = nullptr;
    Core::Timer* _timer = nullptr;
    UI::GameView* _gameView = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Utility::UtilityStates
