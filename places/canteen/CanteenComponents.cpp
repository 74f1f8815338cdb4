/*
 * Describes the canteen's view classes to the component registry, pairing each field name used in
 * scene files with a member. Fields shared with other places are added by common helpers on the
 * same registration.
 */
#include "places/canteen/CanteenComponents.h"

#include "places/canteen/CanteenFloorCollider.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/canteen/CanteenView.h"
#include "places/venue/VenueViewFields.h"

namespace Game::Level {

// The quoted names are the lookup keys, so renaming a C++ member leaves scene files readable,
// while changing a string does not.
void RegisterCanteenComponents() {
    using Engine::ComponentRegistry;
    auto hall = ComponentRegistry::Register<CanteenView>("CanteenView");
    PlaceViewFields::VenueFields(hall);
    hall.Field("_items", &CanteenView::Items).Field("_canteenRepastViews", &CanteenView::CanteenRepastViews);
    auto table = ComponentRegistry::Register<CanteenRepastView>("CanteenRepastView");
    PlaceViewFields::CashPileFields(table);
    table.Field("_item", &CanteenRepastView::Item)
        .Field("_customerPosition", &CanteenRepastView::CustomerPosition)
        .Field("_unitAngle", &CanteenRepastView::UnitAngle);
    ComponentRegistry::Register<CanteenFloorCollider>("CanteenFloorCollider")
        .Field("_canteenView", &CanteenFloorCollider::_canteenView);
}

} // namespace Game::Level
