#pragma once

#include "places/horse/HorseParkState.h"
#include "places/venue/VenueStockPurchase.h"

namespace Game::Level::Horse::HorseParkStates {

// The bought horse park: the kind's walls opened (ENTITY_PURCHASED), the park shown, the saddle
// stock run (one saddle per guest, 8 per delivery, SupplySaddle counted per delivery), its stalls
// built (HORSEPARK_PURCHASED). Final for the level.
class HorseParkPurchasedState final : public HorseParkState {
public:
    HorseParkPurchasedState();
    void Initialize() override;
    void Dispose() override;

    Venue::VenueStock& Stock() { return _purchase.Stock(); }

private:
    Venue::VenueStockPurchase _purchase;
};

} // namespace Game::Level::Horse::HorseParkStates
