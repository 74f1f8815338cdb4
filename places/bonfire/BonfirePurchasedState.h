#pragma once

#include "places/bonfire/BonfireState.h"
#include "places/venue/VenueStockPurchase.h"

namespace Game::Level::Bonfire::BonfireStates {

// The bought bonfire yard: the yard shown, the wood stock run (one visit per guest, 8 per
// delivery, a wood piece shown per 4 visits, SupplyWood counted per delivery), its seats built
// (BONFIRE_PURCHASED). Final for the level.
class BonfirePurchasedState final : public BonfireState {
public:
    BonfirePurchasedState();
    void Initialize() override;
    void Dispose() override;

    Venue::VenueStock& Stock() { return _purchase.Stock(); }

private:
    Venue::VenueStockPurchase _purchase;
};

} // namespace Game::Level::Bonfire::BonfireStates
