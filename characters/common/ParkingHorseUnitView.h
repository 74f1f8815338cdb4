#pragma once

#include "characters/common/UnitView.h"

namespace Game::Level {

// A parking guest's horse, with the rider's own animator.
class ParkingHorseUnitView : public UnitView {
public:
    Engine::Ref<Engine::Animator> rider;

    // The rider walks ("iswalk" on, "Walk"); nothing without a rider animator.
    void PlayWalk();
    // The rider waves; nothing without a rider animator.
    void PlayWave();
};

} // namespace Game::Level
