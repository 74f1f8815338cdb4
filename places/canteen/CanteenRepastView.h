#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/PlaceWithCashPileView.h"

namespace Game::Level {

// A canteen table's scene view: its pile and collect pad, the dish pad (with the dish display
// over the table), where the guest sits and which way it faces there (yaw, degrees).
class CanteenRepastView : public PlaceWithCashPileView {
public:
    Engine::Ref<ItemCanteenRepastView> Item;
    Engine::Ref<Engine::Transform> CustomerPosition;
    float UnitAngle = 0.0f;
};

} // namespace Game::Level
