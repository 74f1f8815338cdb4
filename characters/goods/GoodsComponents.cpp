/*
 * Binds the goods view's height and special-need flag to the names that scene files use for them.
 */
#include "characters/goods/GoodsComponents.h"

#include "characters/goods/InventoryView.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterGoodsComponents() {
    Engine::ComponentRegistry::Register<InventoryView>("InventoryView")
        .Field("InventoryHeight", &InventoryView::InventoryHeight)
        .Field("IsCustomerSpecialNeed", &InventoryView::IsCustomerSpecialNeed);
}

} // namespace Game::Level
