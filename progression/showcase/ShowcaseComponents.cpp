/*
 * Ties component names to their types and field names to member pointers, so that scene files can
 * refer to them. Only the fields listed here are registered: a public one left out, such as
 * isTouching of Show3DItem, starts with the default from its class.
 */
#include "progression/showcase/ShowcaseComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/showcase/Ride3DController.h"
#include "progression/showcase/Role3DController.h"
#include "progression/showcase/Show3DController.h"
#include "progression/showcase/Show3DItem.h"
#include "progression/showcase/mapRoleShowItem.h"

namespace Game::UI::Hud {

void RegisterShowcases() {
    using Engine::ComponentRegistry;
    // The strings stand apart from the C++ names: renaming a member in code leaves its string
    // valid, while changing a string cuts off the scene files that use it. The compiler checks the
    // member pointers but not the strings.
    ComponentRegistry::Register<Show3DItem>("Show3DItem")
        .Field("animator", &Show3DItem::animator)
        .Field("rotationSpeed", &Show3DItem::rotationSpeed);
    ComponentRegistry::Register<mapRoleShowItem>("mapRoleShowItem").Field("type", &mapRoleShowItem::type);
    ComponentRegistry::Register<Role3DController>("Role3DController")
        .Field("_showRoleArray", &Role3DController::_showRoleArray)
        .Field("_build", &Role3DController::_build)
        .Field("_comVfx", &Role3DController::_comVfx);
    ComponentRegistry::Register<Ride3DController>("Ride3DController")
        .Field("_roleAni", &Ride3DController::_roleAni)
        .Field("_build", &Ride3DController::_build)
        .Field("_ride", &Ride3DController::_ride)
        .Field("_showRideArray", &Ride3DController::_showRideArray)
        .Field("_money", &Ride3DController::_money)
        .Field("_showMoneyArray", &Ride3DController::_showMoneyArray)
        .Field("_pet", &Ride3DController::_pet)
        .Field("_showPetArray", &Ride3DController::_showPetArray)
        .Field("_rich", &Ride3DController::_rich)
        .Field("_richobj", &Ride3DController::_richobj)
        .Field("_chicken", &Ride3DController::_chicken)
        .Field("_runBrother", &Ride3DController::_runBrother)
        .Field("_runobj", &Ride3DController::_runobj);
    // The three vectors of this class stay unregistered.
    ComponentRegistry::Register<Show3DController>("Show3DController")
        .Field("isCanMove", &Show3DController::isCanMove);
}

} // namespace Game::UI::Hud
