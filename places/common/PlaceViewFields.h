#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "places/common/EntityView.h"
#include "places/common/PlaceView.h"
#include "places/common/PlaceWithCashPileView.h"
#include "places/common/PlaceWithWallsView.h"

namespace Game::Level::PlaceViewFields {

// The scene fields of each level of the place view chain, for any view type T below it, so
// each place's own registration adds only its own fields.
template <class T> void EntityFields(Engine::ComponentTypeBuilder<T>& type) {
    type.Field("_type", &EntityView::Type).Field("_number", &EntityView::Number);
}
template <class T> void HudFields(Engine::ComponentTypeBuilder<T>& type) {
    EntityFields(type);
    type.Field("_hudView", &EntityView::HudView);
}
template <class T> void PlaceFields(Engine::ComponentTypeBuilder<T>& type) {
    HudFields(type);
    type.Field("_itemBuyUpdateView", &PlaceView::ItemBuyUpdateView)
        .Field("_meshesHolder", &PlaceView::MeshesHolder);
}
template <class T> void WallsFields(Engine::ComponentTypeBuilder<T>& type) {
    PlaceFields(type);
    type.Field("_cameraAngleSign", &PlaceWithWallsView::CameraAngleSign)
        .Field("_outsideWalls", &PlaceWithWallsView::OutsideWalls)
        .Field("_wallsHiddenStateHolder", &PlaceWithWallsView::_wallsHiddenStateHolder)
        .Field("_wallsPurchasedStateHolder", &PlaceWithWallsView::_wallsPurchasedStateHolder);
}
template <class T> void CashPileFields(Engine::ComponentTypeBuilder<T>& type) {
    WallsFields(type);
    type.Field("_cashPileView", &PlaceWithCashPileView::_cashPileView)
        .Field("_itemCashPileView", &PlaceWithCashPileView::ItemCashPileView);
}

} // namespace Game::Level::PlaceViewFields
