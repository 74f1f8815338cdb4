/*
 * Gathers the place views under the level object into one list per kind when the object wakes, for
 * EntityModule to build from. Awake has to run before EntityModule::Initialize, which would
 * otherwise find empty lists and build no places.
 */
#include "places/entity/EntityModuleView.h"

#include "characters/vip/VipView.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "places/area/AreaView.h"
#include "places/bar/BarView.h"
#include "places/bonfire/BonfireView.h"
#include "places/canteen/CanteenView.h"
#include "places/common/CleanerView.h"
#include "places/common/RoomView.h"
#include "places/common/WaiterView.h"
#include "places/elevator/ElevatorView.h"
#include "places/horse/HorseParkView.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Entity {

// Order within a list matters where EntityModule uses the first view only: parking, elevator, bar,
// waiter, VIP, horse park, bonfire and canteen. For areas, rooms and cleaners it goes through the
// whole list.
void EntityModuleView::Awake() {
    AreaViews = gameObject().GetComponentsInChildren<AreaView>();
    RoomViews = gameObject().GetComponentsInChildren<RoomView>();
    ParkingViews = gameObject().GetComponentsInChildren<ParkingView>();
    ElevatorViews = gameObject().GetComponentsInChildren<ElevatorView>();
    CleanerViews = gameObject().GetComponentsInChildren<CleanerView>();
    WaiterViews = gameObject().GetComponentsInChildren<WaiterView>();
    BarViews = gameObject().GetComponentsInChildren<BarView>();
    VipViews = gameObject().GetComponentsInChildren<VipView>();
    HorseParkViews = gameObject().GetComponentsInChildren<HorseParkView>();
    BonfireViews = gameObject().GetComponentsInChildren<BonfireView>();
    CanteenViews = gameObject().GetComponentsInChildren<CanteenView>();
}

void EntityModuleView::Register() {
    Engine::ComponentRegistry::Register<EntityModuleView>("EntityModuleView");
}

} // namespace Game::Level::Entity
