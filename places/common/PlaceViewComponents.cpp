#include "places/common/PlaceViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "places/common/ConstructionInsideView.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityHudView.h"
#include "places/common/HotelWallView.h"
#include "places/common/PlaceWithWallsView.h"
#include "places/common/RouteView.h"

namespace Game::Level {
namespace {

using Engine::ComponentRegistry;
using Engine::ComponentTypeBuilder;

// The scene fields of each level of the view chain, for any view type T below it.
template <class T> void EntityFields(ComponentTypeBuilder<T>& type) {
    type.Field("_type", &EntityView::Type).Field("_number", &EntityView::Number);
}
template <class T> void HudFields(ComponentTypeBuilder<T>& type) {
    EntityFields(type);
    type.Field("_hudView", &EntityView::HudView);
}
template <class T> void PlaceFields(ComponentTypeBuilder<T>& type) {
    HudFields(type);
    type.Field("_itemBuyUpdateView", &PlaceView::ItemBuyUpdateView)
        .Field("_meshesHolder", &PlaceView::MeshesHolder);
}
template <class T> void WallsFields(ComponentTypeBuilder<T>& type) {
    PlaceFields(type);
    type.Field("_cameraAngleSign", &PlaceWithWallsView::CameraAngleSign)
        .Field("_outsideWalls", &PlaceWithWallsView::OutsideWalls)
        .Field("_wallsHiddenStateHolder", &PlaceWithWallsView::_wallsHiddenStateHolder)
        .Field("_wallsPurchasedStateHolder", &PlaceWithWallsView::_wallsPurchasedStateHolder);
}

void RegisterEntityTypeNames() {
    std::vector<std::pair<std::string, Config::EntityType>> names;
    for (const auto& member : Config::kEntityTypeMembers)
        names.emplace_back(std::string(member.name), member.value);
    ComponentRegistry::RegisterEnum<Config::EntityType>(std::move(names));
}

} // namespace

void RegisterPlaceViewComponents() {
    RegisterEntityTypeNames();
    ComponentRegistry::Register<ConstructionItemView>("ConstructionItemView")
        .Field("Meshes", &ConstructionItemView::Meshes);
    ComponentRegistry::Register<ConstructionInsideView>("ConstructionInsideView")
        .Field("Meshes", &ConstructionItemView::Meshes)
        .Field("Icons", &ConstructionInsideView::Icons);
    ComponentRegistry::Register<HotelWallView>("HotelWallView")
        .Field("HideOnEntity", &HotelWallView::HideOnEntity)
        .Field("HideOnArea", &HotelWallView::HideOnArea)
        .Field("Walls", &HotelWallView::Walls);
    ComponentRegistry::Register<RouteView>("RouteView").Field("_points", &RouteView::Points);

    auto entity = ComponentRegistry::Register<EntityView>("EntityView");
    EntityFields(entity);
    auto withHud = ComponentRegistry::Register<EntityWithHudView>("EntityWithHudView");
    HudFields(withHud);
    auto place = ComponentRegistry::Register<PlaceView>("PlaceView");
    PlaceFields(place);
    auto walls = ComponentRegistry::Register<PlaceWithWallsView>("PlaceWithWallsView");
    WallsFields(walls);
}

} // namespace Game::Level
