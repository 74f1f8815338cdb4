#pragma once

#include "places/common/PlaceViewFields.h"
#include "places/venue/VenueView.h"

namespace Game::Level::PlaceViewFields {

// The scene fields of a venue with walls, for any view type T below VenueView.
template <class T> void VenueFields(Engine::ComponentTypeBuilder<T>& type) {
    CashPileFields(type);
    type.Field("_hidingWallsHolder", &VenueView::_hidingWallsHolder).Field("_line", &VenueView::Line);
}

} // namespace Game::Level::PlaceViewFields
