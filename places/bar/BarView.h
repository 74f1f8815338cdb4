#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemFillBarView.h"
#include "places/common/PlaceWithCashPileView.h"
#include "places/common/RouteView.h"

namespace Game::Level {

// The bar's scene view: its cash pile and collect pad, the guests' queue and the counter pad
// with its fill bar. The walls shown while the bar is not bought are collected from their
// holder when the view wakes; the bar has no walls of its bought look and no hiding walls.
class BarView : public PlaceWithCashPileView {
public:
    Engine::Ref<RouteView> Line;
    Engine::Ref<ItemFillBarView> Item;
};

} // namespace Game::Level
