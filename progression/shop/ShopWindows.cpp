/*
 * Ties the names of the shop views' widgets to the members that hold them, one registration per
 * view class. The drawing and click code then works on those members and tests many of them for
 * null before use. Each entry pairs a string with a member pointer: the compiler checks the
 * pointer but not the string, so renaming a member breaks the build here while its string stays as
 * it was.
 */
#include "progression/shop/ShopWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/shop/ShoppingHudView.h"
#include "progression/shop/ShoppingItemDailyDealView.h"
#include "progression/shop/ShoppingItemMoneyView.h"
#include "progression/shop/ShoppingItemView.h"
#include "progression/shop/ShoppingSpecialView.h"

namespace Game::UI::Hud {

void RegisterShopWindows() {
    using Engine::ComponentRegistry;
    // The gift cards are of this class; the shop view keeps them in `_specialView`.
    ComponentRegistry::Register<ShoppingSpecialView>("ShoppingSpecialView")
        .Field("_bg", &ShoppingSpecialView::_bg)
        .Field("_buyButton", &ShoppingSpecialView::_buyButton)
        .Field("_diaText", &ShoppingSpecialView::_diaText)
        .Field("_goldText", &ShoppingSpecialView::_goldText)
        .Field("_discounts", &ShoppingSpecialView::_discounts);
    // The cash packs are of this class. Besides drawing, the mediator reads a pack's Data and
    // cureentPrice back to charge the price that was shown.
    ComponentRegistry::Register<ShoppingItemView>("ShoppingItemView")
        .Field("_getNumText", &ShoppingItemView::_getNumText)
        .Field("_priceNumText", &ShoppingItemView::_priceNumText)
        .Field("_getIconImg", &ShoppingItemView::_getIconImg)
        .Field("_priceIconImg", &ShoppingItemView::_priceIconImg)
        .Field("_buyButton", &ShoppingItemView::_buyButton)
        .Field("_discounts", &ShoppingItemView::_discounts);
    // Several strings recur in the row views, yet each block points into its own class, so an
    // entry copied between blocks needs its class changed too.
    ComponentRegistry::Register<ShoppingItemMoneyView>("ShoppingItemMoneyView")
        .Field("_getNumText", &ShoppingItemMoneyView::_getNumText)
        .Field("_priceNumText", &ShoppingItemMoneyView::_priceNumText)
        .Field("_advPriceNumText", &ShoppingItemMoneyView::_advPriceNumText)
        .Field("_getIconImg", &ShoppingItemMoneyView::_getIconImg)
        .Field("_buyButton", &ShoppingItemMoneyView::_buyButton)
        .Field("_hots", &ShoppingItemMoneyView::_hots)
        .Field("_getshop", &ShoppingItemMoneyView::_getshop)
        .Field("_advshop", &ShoppingItemMoneyView::_advshop);
    ComponentRegistry::Register<ShoppingItemDailyDealView>("ShoppingItemDailyDealView")
        .Field("_getNumText", &ShoppingItemDailyDealView::_getNumText)
        .Field("_priceNumText", &ShoppingItemDailyDealView::_priceNumText)
        .Field("_getIconImg", &ShoppingItemDailyDealView::_getIconImg)
        .Field("_priceIconImg", &ShoppingItemDailyDealView::_priceIconImg)
        .Field("_buyButton", &ShoppingItemDailyDealView::_buyButton)
        .Field("_over", &ShoppingItemDailyDealView::_over);
    // The order and length of the lists matter to the drawing code: `_specialView` holds the high
    // gift at 0 and the surprise gift at 1, while `_pearlItemView` and `_dailyDealItemView` are
    // filled only when they have as many entries as the table has rows of their kind.
    ComponentRegistry::Register<ShoppingHudView>("ShoppingHudView")
        .Field("_dateMsgitem", &ShoppingHudView::_dateMsgitem)
        .Field("_closeRedButton", &ShoppingHudView::_closeRedButton)
        .Field("_youHuiTime", &ShoppingHudView::_youHuiTime)
        .Field("_ishad", &ShoppingHudView::_ishad)
        .Field("_content", &ShoppingHudView::_content)
        .Field("_specialView", &ShoppingHudView::_specialView)
        .Field("_cashItemParent", &ShoppingHudView::_cashItemParent)
        .Field("_cashItemView", &ShoppingHudView::_cashItemView)
        .Field("_pearlItemParent", &ShoppingHudView::_pearlItemParent)
        .Field("_pearlItemView", &ShoppingHudView::_pearlItemView)
        .Field("_dailyDealParent", &ShoppingHudView::_dailyDealParent)
        .Field("_dailyDealItemView", &ShoppingHudView::_dailyDealItemView)
        .Field("ShopGroup", &ShoppingHudView::ShopGroup)
        .Field("_panelType", &ShoppingHudView::_panelType)
        .Field("canvasGroups", &ShoppingHudView::canvasGroups);
}

} // namespace Game::UI::Hud
