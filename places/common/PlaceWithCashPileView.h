#pragma once

#include "engine/core/Ref.h"
#include "places/common/CashPileView.h"
#include "places/common/ItemView.h"
#include "places/common/PlaceWithWallsView.h"

namespace Game::Level {

// A place whose guests leave cash on a pile: the pile and the pad the player collects it from.
class PlaceWithCashPileView : public PlaceWithWallsView {
public:
    Engine::Ref<Level::CashPileView> _cashPileView;
    Engine::Ref<ItemView> ItemCashPileView;

    const Engine::Ref<Level::CashPileView>& CashPileView() const { return _cashPileView; }
};

} // namespace Game::Level
