/*
 * Binds the members of the horse park's and the stalls' views to named fields; each view gets the
 * shared fields first and then its own.
 */
#include "places/horse/HorseComponents.h"

#include "places/horse/HorseMewsView.h"
#include "places/horse/HorseParkView.h"
#include "places/venue/VenueViewFields.h"

namespace Game::Level {

void RegisterHorseComponents() {
    using Engine::ComponentRegistry;
    auto park = ComponentRegistry::Register<HorseParkView>("HorseParkView");
    PlaceViewFields::VenueFields(park);
    // The quoted names are lookup keys, so renaming a C++ member must leave them unchanged.
    park.Field("_horseViews", &HorseParkView::HorseViews)
        .Field("_item", &HorseParkView::Item)
        .Field("_horseSaddlePool", &HorseParkView::HorseSaddlePool);
    auto stall = ComponentRegistry::Register<HorseMewsView>("HorseMewsView");
    PlaceViewFields::PlaceFields(stall);
    stall.Field("_item", &HorseMewsView::Item).Field("_customerPosition", &HorseMewsView::CustomerPosition);
}

} // namespace Game::Level
