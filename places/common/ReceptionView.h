#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "places/common/CashPileView.h"
#include "places/common/ItemFillBarView.h"
#include "places/common/PlaceView.h"
#include "places/common/RouteView.h"

namespace Game::Level {

// The reception's scene view: its desks (one queue route each, in the same order), its cash
// pile with the pad and the cash-limit label, and its upgrade pad (the buy pad of PlaceView).
class ReceptionView : public PlaceView {
public:
    std::vector<Engine::Ref<RouteView>> Lines;
    std::vector<Engine::Ref<ItemFillBarView>> Items;
    Engine::Ref<Level::CashPileView> _cashPileView;
    Engine::Ref<ItemView> ItemCashPileView;
    Engine::Ref<Engine::Text> MaxCashText;

    const Engine::Ref<Level::CashPileView>& CashPileView() const { return _cashPileView; }
};

} // namespace Game::Level
