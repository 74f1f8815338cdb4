#pragma once

#include <functional>

#include "places/venue/VenueStock.h"
#include "places/venue/VenueWallMap.h"

namespace Game::Level {
class ItemStockPad;
class VenueView;
} // namespace Game::Level

namespace Game::Level::Venue {

class VenueState;

// The bought state's steps of a stock venue (the horse park, the bonfire yard): the wall map,
// the venue shown with its sign and hidden-look walls hidden, the stock pad run (VenueStock),
// the venue's announcement (which builds its stalls or seats), then the idle player's drops
// and the opening of walls as areas are bought.
class VenueStockPurchase {
public:
    explicit VenueStockPurchase(VenueStockKind kind) : _stock(kind) {}

    void Initialize(VenueState& state, VenueView& view, ItemStockPad* pad, std::function<void()> checkGuests,
                    const std::function<void()>& announceBought);
    void Dispose();

    VenueStock& Stock() { return _stock; }

private:
    VenueWallMap _walls;
    VenueStock _stock;
};

} // namespace Game::Level::Venue
