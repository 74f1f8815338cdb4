/*
 * Registers the station views of cleaners, loaders and waiters, tying each field name used by
 * scene files to the member that receives its value. The type, number and sign come from the
 * shared EntityView base but are listed again for each view.
 */
#include "characters/staff/StaffComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "places/common/CleanerView.h"
#include "places/common/LoaderView.h"
#include "places/common/WaiterView.h"

namespace Game::Level {

void RegisterStaffComponents() {
    using Engine::ComponentRegistry;
    // The strings are the keys here: a member can be renamed freely, while a changed string no
    // longer matches existing scene files.
    ComponentRegistry::Register<CleanerView>("CleanerView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("_hudView", &EntityView::HudView)
        .Field("_targetItem", &CleanerView::_targetItem)
        .Field("_unitView", &CleanerView::_unitView)
        .Field("_itemBuyUpdateView", &CleanerView::_itemBuyUpdateView)
        .Field("_cleanerCar", &CleanerView::_cleanerCar);
    ComponentRegistry::Register<LoaderView>("LoaderView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("_hudView", &EntityView::HudView)
        .Field("_targetInventory", &LoaderView::TargetInventory)
        .Field("_unitView", &LoaderView::UnitView)
        .Field("_itemBuyUpdateView", &LoaderView::ItemBuyUpdateView)
        .Field("_loaderChest", &LoaderView::LoaderChest);
    // Unlike the other two, the waiter registers no target and no extra object, only its pad and
    // figure.
    ComponentRegistry::Register<WaiterView>("WaiterView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("_hudView", &EntityView::HudView)
        .Field("_itemBuyUpdateView", &WaiterView::ItemBuyUpdateView)
        .Field("_unitView", &WaiterView::UnitView);
}

} // namespace Game::Level
