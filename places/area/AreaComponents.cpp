/*
 * Ties the component and field names found in scene files to the area classes and their members.
 */
#include "places/area/AreaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "places/area/AreaDoorCollider.h"
#include "places/area/AreaItemZoomIn.h"
#include "places/area/AreaView.h"

namespace Game::Level {

void RegisterAreaComponents() {
    using Engine::ComponentRegistry;
    // Scene data is matched by these strings, so a member can be renamed freely but a changed
    // string no longer fits existing scenes. The first three fields belong to the base EntityView.
    ComponentRegistry::Register<AreaView>("AreaView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("_hudView", &EntityView::HudView)
        .Field("_itemBuyUpdateView", &AreaView::ItemBuyUpdateView)
        .Field("_floorsHolder", &AreaView::_floorsHolder)
        .Field("_hidingWallsHolder", &AreaView::_hidingWallsHolder)
        .Field("_permanentWallsHolder", &AreaView::_permanentWallsHolder)
        .Field("_specialHidingWallsHolder", &AreaView::_specialHidingWallsHolder)
        .Field("_area", &AreaView::Area)
        .Field("_itemBoxViews", &AreaView::ItemBoxViews)
        .Field("_itemZoom", &AreaView::ItemZoom);
    ComponentRegistry::Register<AreaItemZoomIn>("AreaItemZoomIn").Field("_plot", &AreaItemZoomIn::_plot);
    // It has no fields to fill, but scene loading skips component types that are not registered.
    ComponentRegistry::Register<AreaDoorCollider>("AreaDoorCollider");
}

} // namespace Game::Level
