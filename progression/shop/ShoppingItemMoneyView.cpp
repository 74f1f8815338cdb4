/*
 * Draws one pearl pack in its money or advert variant and raises its purchase event. RefData picks
 * the variant from the row's currency and works out whether the purchase limit is reached;
 * OnBuyClick relies on the row, index and limit flag it left behind. The badge is outside RefData
 * and is simply put away on enable.
 */
#include "progression/shop/ShoppingItemMoneyView.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/ShoppingStorage.h"
#include "framework/core/MathUtil.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;

void ShoppingItemMoneyView::RefData(Game::Config::ShoppingStorage& storage, const Game::Config::l_ShopConfig& row,
                                    int i) {
    Data = row;
    index = i;
    // Nothing runs an offer of this name: the ratio is kept at 1 and the price is the table's.
    LoadResourceController::GetInstance().GetActivityPrice(row, ConstConfig::ShopPearl, i);
    SetText(_getNumText, Utilities::MathUtil::NiceCash(row.AwardCount));

    const bool paidInMoney = row.CurrencyCode == AwardType::Yuan;
    SetShown(_getshop, paidInMoney);
    SetShown(_advshop, !paidInMoney);
    const int bought = CountAt(storage.getPearlBuyCount, i);
    // The flag stays false for a pack paid in money; there the limit acts through the button state
    // set below.
    isNoCanBuy = !paidInMoney && bought >= row.CanBuyCount;
    if (!paidInMoney) {
        SetText(_priceNumText, std::to_string(row.Price));
        // With AdvPrice 5 and 2 adverts counted the label reads "2/5"; an AdvPrice of 1 or less
        // shows a plain "1".
        SetText(_advPriceNumText, row.AdvPrice <= 1 ? std::string("1")
                                                    : std::to_string(CountAt(storage.getPearlAdvCount, i)) + "/" +
                                                          std::to_string(row.AdvPrice));
    }
    if (_buyButton) _buyButton->interactable = bought < row.CanBuyCount;
}

void ShoppingItemMoneyView::OnBuyClick() {
    // Stops a call that reaches the handler without going through the disabled button.
    if (isNoCanBuy) return;
    ON_BUY_SHOP_CLICK.Invoke(Data, index);
}

void ShoppingItemMoneyView::OnEnable() {
    if (_buyButton) _buyButton->onClick += {this, &ShoppingItemMoneyView::OnBuyClick};
    SetShown(_hots, false);
}

void ShoppingItemMoneyView::OnDisable() {
    if (_buyButton) _buyButton->onClick -= {this, &ShoppingItemMoneyView::OnBuyClick};
}

} // namespace Game::UI::Hud
