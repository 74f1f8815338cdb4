#pragma once

#include "places/common/EntityState.h"

namespace Game::Core {
class Timer;
}
namespace Game::Level {
class AreaController;
class ToiletController;
} // namespace Game::Level

namespace Game::Level::Toilet::ToiletState {

// Base of the toilet states: the toilet, the timer and the level's game manager, from the
// toilet's own context, and the offer rule the first two states share.
class ToiletState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

    // A hired cleaner serves the toilet's area, or the toilet needs none.
    bool IsReady() const;

protected:
    // The offer rule for a build-star count: area bought, the stars (with the hotel-1 guide
    // gate), the cleaner and the toilet's own prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;

    ToiletController* _toilet = nullptr;
    Core::Timer* _timer = nullptr;
};

} // namespace Game::Level::Toilet::ToiletState
