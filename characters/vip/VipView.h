#pragma once

#include "characters/common/VipUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/CashPileView.h"
#include "places/common/EntityView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The VIP guest's scene view: its walking figure, the marker shown while it waits at home, and
// its cash pile (a child of the figure, so its loose coins land where the VIP walks) with the
// pile's pad.
class VipView : public EntityView {
public:
    Engine::Ref<VipUnitView> UnitView;
    Engine::Ref<Engine::GameObject> Marker;
    Engine::Ref<Level::CashPileView> CashPileView;
    Engine::Ref<ItemView> ItemCashPileView;
};

} // namespace Game::Level
