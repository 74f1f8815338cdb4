#pragma once

#include "places/common/ItemAimView.h"

namespace Game::Level {

// A toilet cabin: the yaw of a guest inside (degrees) and the animation it plays there (the
// value of the characters' animation kind, stored in the scene).
class ItemToiletCabineView : public ItemAimView {
public:
    float _unitAngle = 0.0f;
    int _unitAnimationType = 0;

    float UnitAngle() const { return _unitAngle; }
    int UnitAnimationType() const { return _unitAnimationType; }
};

} // namespace Game::Level
