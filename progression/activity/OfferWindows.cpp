/*
 * Pairs the layout field names of each offer view with member pointers in the component registry.
 * The two gift views go through one template for their common fields; it returns the builder, so a
 * view can chain its own fields after them. The other two views list theirs in full.
 */
#include "progression/activity/OfferWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/activity/ActivityHudView.h"
#include "progression/activity/CashActiveHudView.h"
#include "progression/activity/NotEnoughCashHudView.h"
#include "progression/activity/SpecialOfferHudView.h"

namespace Game::UI::Hud {

namespace {

// The fields both gift views lay out alike.
template <class TView> Engine::ComponentTypeBuilder<TView> RegisterGiftView(const char* name) {
    // For SpecialOfferHudView these members are inherited, so each pointer has the type of a
    // GiftOfferView member, and Field has to accept members of a base class.
    return Engine::ComponentRegistry::Register<TView>(name)
        .Field("_timesText", &TView::_timesText)
        .Field("_priceText", &TView::_priceText)
        .Field("_advPriceText", &TView::_advPriceText)
        .Field("_closeButton", &TView::_closeButton)
        .Field("_buyButton", &TView::_buyButton)
        .Field("_buyAdvButton", &TView::_buyAdvButton)
        .Field("_loadingItem", &TView::_loadingItem)
        .Field("_bgImg", &TView::_bgImg)
        .Field("_awardbg", &TView::_awardbg)
        .Field("_panelType", &TView::_panelType);
}

} // namespace

void RegisterOfferWindows() {
    RegisterGiftView<SpecialOfferHudView>("SpecialOfferHudView")
        .Field("_discountbj", &SpecialOfferHudView::_discountbj)
        .Field("_discountText", &SpecialOfferHudView::_discountText);
    // Adds no fields of its own: the shared ones are all that is registered for this view.
    RegisterGiftView<ActivityHudView>("ActivityHudView");
    // The tween handle, the resting positions and the closing flag stay out of the list: they are
    // private state of the running view, not layout.
    Engine::ComponentRegistry::Register<CashActiveHudView>("CashActiveHudView")
        .Field("_youHuiTime", &CashActiveHudView::_youHuiTime)
        .Field("_cashItemParent", &CashActiveHudView::_cashItemParent)
        .Field("_cashItemView", &CashActiveHudView::_cashItemView)
        .Field("_btnClose", &CashActiveHudView::_btnClose)
        .Field("_panelType", &CashActiveHudView::_panelType)
        .Field("canvasGroups", &CashActiveHudView::canvasGroups);
    Engine::ComponentRegistry::Register<NotEnoughCashHudView>("NotEnoughCashHudView")
        .Field("_closeButton", &NotEnoughCashHudView::_closeButton)
        .Field("_getCashButton", &NotEnoughCashHudView::_getCashButton);
}

} // namespace Game::UI::Hud
