/*
 * Enters and leaves the bought state of a stock venue by driving the wall map and the stock in
 * turn.
 */
#include "places/venue/VenueStockPurchase.h"

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemStockPad.h"
#include "places/venue/VenueState.h"
#include "places/venue/VenueView.h"

namespace Game::Level::Venue {

void VenueStockPurchase::Initialize(VenueState& state, VenueView& view, ItemStockPad* pad,
                                    std::function<void()> checkGuests, const std::function<void()>& announceBought) {
    GameManager& manager = state.Manager();
    _walls.Build(manager, view, state.HotelLevel());
    view.HideWallsHiddenState();
    state.ShowMeshes(true);
    state.ShowHud(false);
    // Without a pad the stock never starts; the walls still work, and disposing the stock then
    // does nothing.
    if (pad) _stock.Start(manager, *pad, state.VenueModel().ID, std::move(checkGuests));
    // Uses and deliveries are already listened to here, while idle drops and wall openings wait
    // until after it.
    announceBought();
    if (pad) _stock.ListenPlayerIdle();
    _walls.Listen(manager);
}

void VenueStockPurchase::Dispose() {
    _walls.Dispose();
    _stock.Dispose();
}

} // namespace Game::Level::Venue
