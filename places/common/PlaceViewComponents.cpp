/*
 * Ties the component and field names used in scene files to the C++ view and collider types.
 * Entity type names are registered first, then plain components, the shared view layers, and the
 * concrete views with their colliders. A helper adds the fields a view shares with others, and the
 * lines after it add the view's own. Strings are the scene side and member pointers the code side,
 * so a member can be renamed freely, while a changed string no longer matches existing scenes.
 */
#include "places/common/PlaceViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "places/bar/BarView.h"
#include "places/common/ConstructionInsideView.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityHudView.h"
#include "places/common/HotelWallView.h"
#include "places/common/PlaceViewFields.h"
#include "places/common/PlaceWithWallsView.h"
#include "places/common/ReceptionView.h"
#include "places/common/RoomDoorCollider.h"
#include "places/common/RoomFloorCollider.h"
#include "places/common/RoomView.h"
#include "places/common/RouteView.h"
#include "places/elevator/ElevatorDoorCollider.h"
#include "places/elevator/ElevatorView.h"
#include "places/parking/ParkingFloorCollider.h"
#include "places/parking/ParkingLineCollider.h"
#include "places/parking/ParkingView.h"
#include "places/toilet/ToiletFloorCollider.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level {
namespace {

using Engine::ComponentRegistry;
using Engine::ComponentTypeBuilder;
using namespace PlaceViewFields;

// Copies each name and value from the config's member table, so an enum member added there is
// registered with no change here.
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
    // Meshes belongs to ConstructionItemView and is listed again, since this registration names
    // its inherited field itself.
    ComponentRegistry::Register<ConstructionInsideView>("ConstructionInsideView")
        .Field("Meshes", &ConstructionItemView::Meshes)
        .Field("Icons", &ConstructionInsideView::Icons);
    ComponentRegistry::Register<HotelWallView>("HotelWallView")
        .Field("HideOnEntity", &HotelWallView::HideOnEntity)
        .Field("HideOnArea", &HotelWallView::HideOnArea)
        .Field("Walls", &HotelWallView::Walls);
    ComponentRegistry::Register<RouteView>("RouteView").Field("_points", &RouteView::Points);
    ComponentRegistry::Register<EntityHudView>("EntityHudView")
        .Field("lockedIcon", &EntityHudView::lockedIcon)
        .Field("purchaseIcon", &EntityHudView::purchaseIcon)
        .Field("updateIcon", &EntityHudView::updateIcon)
        .Field("infoText", &EntityHudView::infoText)
        .Field("priceText", &EntityHudView::priceText)
        .Field("awardText", &EntityHudView::awardText)
        .Field("awardObj", &EntityHudView::awardObj);

    // The builder is kept in a variable so that a helper can add fields to it. These five layers
    // use one helper each, and the concrete views below start from one of the same helpers, so a
    // field added to a helper reaches each view that calls it.
    auto entity = ComponentRegistry::Register<EntityView>("EntityView");
    EntityFields(entity);
    auto withHud = ComponentRegistry::Register<EntityWithHudView>("EntityWithHudView");
    HudFields(withHud);
    auto place = ComponentRegistry::Register<PlaceView>("PlaceView");
    PlaceFields(place);
    auto walls = ComponentRegistry::Register<PlaceWithWallsView>("PlaceWithWallsView");
    WallsFields(walls);
    auto withPile = ComponentRegistry::Register<PlaceWithCashPileView>("PlaceWithCashPileView");
    CashPileFields(withPile);

    auto room = ComponentRegistry::Register<RoomView>("RoomView");
    CashPileFields(room);
    // Items is reached through PlaceWithItemsReusableView, a base of RoomView, so changing the
    // member there also affects rooms.
    room.Field("_items", &PlaceWithItemsReusableView::Items)
        .Field("_insideWalls", &RoomView::InsideWalls)
        .Field("_lightDark", &RoomView::_lightDark)
        .Field("_customerPosition", &RoomView::CustomerPosition)
        .Field("_customerArray", &RoomView::CustomerArray)
        .Field("_cleanningBoard", &RoomView::_cleanningBoard);
    auto toilet = ComponentRegistry::Register<ToiletView>("ToiletView");
    CashPileFields(toilet);
    toilet.Field("_line", &ToiletView::Line).Field("_items", &ToiletView::Items);
    // Reception starts from PlaceFields rather than CashPileFields, so its pile views and limit
    // text are bound here by hand, and a field added to CashPileFields does not reach it.
    auto reception = ComponentRegistry::Register<ReceptionView>("ReceptionView");
    PlaceFields(reception);
    reception.Field("_lines", &ReceptionView::Lines)
        .Field("_items", &ReceptionView::Items)
        .Field("_cashPileView", &ReceptionView::_cashPileView)
        .Field("_itemCashPileView", &ReceptionView::ItemCashPileView)
        .Field("_maxCashText", &ReceptionView::MaxCashText);

    // The door and floor colliders hold a reference to their view, filled from the scene, which
    // ties a trigger to its own place.
    ComponentRegistry::Register<RoomDoorCollider>("RoomDoorCollider")
        .Field("_roomView", &RoomDoorCollider::_roomView);
    ComponentRegistry::Register<RoomFloorCollider>("RoomFloorCollider")
        .Field("_roomView", &RoomFloorCollider::_roomView)
        .Field("radius", &RoomFloorCollider::radius);
    ComponentRegistry::Register<ToiletFloorCollider>("ToiletFloorCollider")
        .Field("_toiletView", &ToiletFloorCollider::_toiletView);

    // Parking and bar use the singular key _item, while room, toilet and reception use _items;
    // scene data has to match the right one.
    auto parking = ComponentRegistry::Register<ParkingView>("ParkingView");
    CashPileFields(parking);
    parking.Field("_line", &ParkingView::Line)
        .Field("_item", &ParkingView::Item)
        .Field("_unitSpawnPoint", &ParkingView::UnitSpawnPoint)
        .Field("_unitRemovePoint", &ParkingView::UnitRemovePoint)
        .Field("_horses", &ParkingView::Horses)
        .Field("_barrier", &ParkingView::Barrier);
    // Unlike the floor collider after it, this one registers no view field, only a duration.
    ComponentRegistry::Register<ParkingLineCollider>("ParkingLineCollider")
        .Field("rotationDuration", &ParkingLineCollider::rotationDuration);
    ComponentRegistry::Register<ParkingFloorCollider>("ParkingFloorCollider")
        .Field("_parkingView", &ParkingFloorCollider::_parkingView);

    // The elevator builds on WallsFields instead of CashPileFields, so additions to the cash pile
    // helper do not reach it.
    auto elevator = ComponentRegistry::Register<ElevatorView>("ElevatorView");
    WallsFields(elevator);
    elevator.Field("_showHudItemView", &ElevatorView::ShowHudItemView)
        .Field("_leftDoor", &ElevatorView::_leftDoor)
        .Field("_rightDoor", &ElevatorView::_rightDoor)
        .Field("_lockObj", &ElevatorView::_lockObj);
    ComponentRegistry::Register<ElevatorDoorCollider>("ElevatorDoorCollider")
        .Field("_elevatorView", &ElevatorDoorCollider::_elevatorView);

    auto bar = ComponentRegistry::Register<BarView>("BarView");
    CashPileFields(bar);
    bar.Field("_line", &BarView::Line).Field("_item", &BarView::Item);
}

} // namespace Game::Level
