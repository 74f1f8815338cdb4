/*
 * Turns a shop row and the day's claim count into one drawn deal, and passes its button press on
 * as an event. RefData keeps a copy of the row and its index, and OnBuyClick raises that pair, so
 * a deal must be drawn before a press carries meaningful data. The button is listened to between
 * OnEnable and OnDisable.
 */
#include "progression/shop/ShoppingItemDailyDealView.h"

#include <string>

#include "framework/core/MathUtil.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

void ShoppingItemDailyDealView::RefData(const Game::Config::l_ShopConfig& row, int i, int takenToday) {
    Data = row;
    index = i;
    SetSprite(_getIconImg, LoadResourceController::GetInstance().GetMoneyIcon(row.AwardCode, 0));
    SetText(_getNumText, Utilities::MathUtil::NiceCash(row.AwardCount));
    std::string price = std::to_string(row.Price);
    bool iconShown = true;
    if (row.CurrencyCode == AwardType::Adv) {
        // Claims left take the place of the price: CanBuyCount 3 with 1 taken shows "2".
        price = std::to_string(row.CanBuyCount - takenToday);
        // The first fame-plate claim of the day is free: no advert icon, no count.
        if (row.AwardCode == AwardType::FamePlate && takenToday == 0) {
            iconShown = false;
            price.clear();
        }
        // The test is on the text, so a used-up advert deal (3 - 3) and a row of another currency
        // priced 0 both lose text and icon.
        if (price == "0") {
            iconShown = false;
            price.clear();
        }
    }
    if (_priceNumText) {
        _priceNumText->color = Engine::Color(1, 1, 1, 1);
        _priceNumText->text = price;
    }
    if (_priceIconImg) _priceIconImg->gameObject().SetActive(iconShown);
    const bool soldOut = takenToday >= row.CanBuyCount;
    if (_buyButton) _buyButton->interactable = !soldOut;
    SetShown(_over, soldOut);
}

void ShoppingItemDailyDealView::OnBuyClick() {
    // Runs before the event, so the guide step is already closed when the listeners act on the
    // purchase.
    if (Data.Id == GuideDealId) LoadResourceController::GetInstance().CloseGuidStep(GuideStep);
    ON_BUY_SHOP_CLICK.Invoke(Data, index);
}

void ShoppingItemDailyDealView::OnEnable() {
    if (_buyButton) _buyButton->onClick += {this, &ShoppingItemDailyDealView::OnBuyClick};
}

void ShoppingItemDailyDealView::OnDisable() {
    if (_buyButton) _buyButton->onClick -= {this, &ShoppingItemDailyDealView::OnBuyClick};
}

} // namespace Game::UI::Hud
