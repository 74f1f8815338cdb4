/*
 * Ties field names used in scene files to the members of the yard and seat views. The strings are
 * the link to the scenes: a member can be renamed freely, but a changed string no longer matches
 * the scenes that use it.
 */
#include "places/bonfire/BonfireComponents.h"

#include "places/bonfire/BonfirePlaceView.h"
#include "places/bonfire/BonfireView.h"
#include "places/venue/VenueViewFields.h"

namespace Game::Level {

void RegisterBonfireComponents() {
    using Engine::ComponentRegistry;
    auto yard = ComponentRegistry::Register<BonfireView>("BonfireView");
    PlaceViewFields::VenueFields(yard);
    yard.Field("_bonfirePlaceViews", &BonfireView::BonfirePlaceViews)
        .Field("_item", &BonfireView::Item)
        .Field("_bonfireWoodPool", &BonfireView::BonfireWoodPool);
    // A seat takes the shared place fields, where the yard takes the venue ones.
    auto seat = ComponentRegistry::Register<BonfirePlaceView>("BonfirePlaceView");
    PlaceViewFields::PlaceFields(seat);
    seat.Field("_item", &BonfirePlaceView::Item).Field("_customerPositions", &BonfirePlaceView::CustomerPositions);
}

} // namespace Game::Level
