#pragma once

#include "characters/common/AnimationType.h"
#include "places/common/ItemAimView.h"

namespace Game::Level {

// A toilet cabin: the yaw of a guest inside (degrees) and the animation it plays there.
class ItemToiletCabineView : public ItemAimView {
public:
    float _unitAngle = 0.0f;
    AnimationType _unitAnimationType = AnimationType::Toilet;

    float UnitAngle() const { return _unitAngle; }
    AnimationType UnitAnimationType() const { return _unitAnimationType; }
};

} // namespace Game::Level
