/*
 * Registers the VIP view, tying scene field names to its members.
 */
#include "characters/vip/VipComponents.h"

#include "characters/vip/VipView.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterVipComponents() {
    // The first two keys carry an underscore and the rest do not; scene files have to use exactly
    // these spellings.
    Engine::ComponentRegistry::Register<VipView>("VipView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("UnitView", &VipView::UnitView)
        .Field("Marker", &VipView::Marker)
        .Field("CashPileView", &VipView::CashPileView)
        .Field("ItemCashPileView", &VipView::ItemCashPileView);
}

} // namespace Game::Level
