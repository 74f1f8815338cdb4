/*
 * Fills the component registry with the types that scenes refer to by name, as one flat list run
 * at launch. Two types are registered here directly under a literal name; the rest is delegated to
 * the register function of each area, from the engine's world components through windows and
 * places to characters. The function keeps no state of its own and returns nothing, so a new
 * component type is added either inside its area's function or as a further line here.
 */
#include "flow/LaunchComponents.h"

#include "characters/camera/CameraComponents.h"
#include "characters/cash/CashComponents.h"
#include "characters/common/UnitViewComponents.h"
#include "characters/courier/CourierComponents.h"
#include "characters/goods/GoodsComponents.h"
#include "characters/player/PlayerComponents.h"
#include "characters/staff/StaffComponents.h"
#include "characters/vip/VipComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WorldComponents.h"
#include "flow/FlowComponents.h"
#include "flow/GameStartBehaviour.h"
#include "places/area/AreaComponents.h"
#include "places/bonfire/BonfireComponents.h"
#include "places/canteen/CanteenComponents.h"
#include "places/common/PadComponents.h"
#include "places/common/PlaceViewComponents.h"
#include "places/entity/EntityModuleView.h"
#include "places/horse/HorseComponents.h"
#include "places/reception/ReceptionModuleView.h"
#include "places/room/BooTween.h"
#include "places/toilet/ToiletModuleView.h"
#include "places/utility/UtilityModuleView.h"
#include "places/utility/UtilityView.h"
#include "platform/cdn/ContentServerClient.h"
#include "platform/developer/DeveloperComponents.h"
#include "platform/device/BackButtonHandler.h"
#include "progression/ProgressionComponents.h"
#include "services/hud/HudComponents.h"
#include "services/hud/LaunchWindows.h"
#include "services/hud/PlayWindows.h"
#include "services/modules/InterfaceComponents.h"

namespace Game {

void RegisterLaunchComponents() {
    using Engine::ComponentRegistry;
    Engine::WorldComponents::Register();
    // The string is the name the type is registered under. It is written by hand, so renaming the
    // class leaves it unchanged, and scene data that uses it must keep the same spelling.
    ComponentRegistry::Register<GameStartBehaviour>("GameStartBehaviour");
    FlowComponents::Register();
    ComponentRegistry::Register<BackButtonHandler>("BackButtonHandler");
    Game::UI::Hud::RegisterLaunchWindows();
    Game::UI::Hud::RegisterPlayWindows();
    Game::UI::Hud::RegisterProgressionComponents();
    RegisterContentServerClient();
    Developer::RegisterDeveloperComponents();
    Level::RegisterPlaceViewComponents();
    Level::RegisterPadComponents();
    Level::RegisterAreaComponents();
    Level::RegisterHorseComponents();
    Level::RegisterBonfireComponents();
    Level::RegisterCanteenComponents();
    // The entity, reception, toilet and utility module views registered from here on are what
    // GamePlayState::InitLevelModules looks up on the hotel's root object. A view missing from
    // that object reaches its module as null.
    Level::Entity::EntityModuleView::Register();
    Level::Reception::ReceptionModuleView::Register();
    Level::Toilet::ToiletModuleView::Register();
    Level::UtilityView::Register();
    Modules::Utility::UtilityModuleView::Register();
    Level::BooTween::Register();
    Level::RegisterUnitViewComponents();
    Level::Interface::RegisterInterfaceComponents();
    Game::UI::Hud::RegisterHudComponents();
    Level::RegisterCashComponents();
    Level::RegisterGoodsComponents();
    Level::RegisterPlayerComponents();
    Level::RegisterCameraComponents();
    Level::RegisterStaffComponents();
    Level::RegisterCourierComponents();
    Level::RegisterVipComponents();
}

} // namespace Game
