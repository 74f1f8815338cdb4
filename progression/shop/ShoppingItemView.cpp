/*
 * Works out what the cash packs give for the current money-box worth, draws them and raises their
 * purchase event. RefPacks walks the ExchangeCash rows, has PackCash fill in the amount and hands
 * the result to RefData of the view at the same position. RefData then prices the row, reads the
 * stored discount ratio and keeps what a later press will raise. Amounts therefore follow the box
 * worth of the last redraw, not that of the moment of the press.
 */
#include "progression/shop/ShoppingItemView.h"

#include <stdexcept>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "engine/core/Log.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "framework/text/StringUtil.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;
using Game::Config::l_ShopConfig;

int ShoppingItemView::PackCash(const l_ShopConfig& row, int boxMoney) {
    float awardRatio = 0.0f;
    try {
        awardRatio = StringUtil::ToSingle(row.AwardRatio);
    } catch (const std::invalid_argument&) {
        Engine::Log::Error("shop: row " + std::to_string(row.Id) + " has the AwardRatio \"" + row.AwardRatio +
                           "\", which is no number; its pack gives no cash");
        return 0;
    }
    // The division is done in integers, so the remainder is lost before the ratio applies: a box
    // of 1000 gives 333, and with ratio 1.5 and Price 10 the pack gives 4995, not 5000.
    const float perBox = static_cast<float>(boxMoney / 3);
    return static_cast<int>(awardRatio * perBox * static_cast<float>(row.Price));
}

void ShoppingItemView::RefPacks(const Engine::Ref<Engine::GameObject>& parent,
                                const std::vector<Engine::Ref<ShoppingItemView>>& packs,
                                Game::Config::ShoppingStorage& storage, int boxMoney) {
    const std::vector<const l_ShopConfig*> rows = l_ShopConfig::OfKind(Game::Config::ShopType::ExchangeCash);
    // The first row's flag decides for the whole section, so IsShow on later rows has no effect
    // here.
    SetShown(parent, !rows.empty() && rows.front()->IsShow);
    // Views and rows are paired by position; when the counts differ, the packs keep what they
    // showed before.
    if (rows.empty() || rows.size() != packs.size()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!packs[i]) continue;
        // Works on a copy because the table row is shared and const; the computed amount travels
        // in this copy into the view's Data and from there into the event.
        l_ShopConfig pack = *rows[i];
        pack.AwardCount = PackCash(pack, boxMoney);
        packs[i]->RefData(storage, pack, static_cast<int>(i));
    }
}

void ShoppingItemView::RefData(Game::Config::ShoppingStorage& storage, const l_ShopConfig& row, int i) {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    Data = row;
    index = i;
    // The price is asked for before the ratio is read, so the badge below matches the price even
    // if that call changes the stored ratio.
    cureentPrice = hub.GetActivityPrice(row, ConstConfig::ShopCash, i);
    const auto at = static_cast<std::size_t>(i);
    // A row beyond the stored ratios counts as undiscounted.
    ratio = at < storage.shopCashCurrentRatio.size() ? storage.shopCashCurrentRatio[at] : 1.0f;

    SetText(_getNumText, Utilities::MathUtil::NiceCash(row.AwardCount));
    SetText(_priceNumText, std::to_string(cureentPrice));
    // A redraw after the offer has ended takes the badge down again.
    SetShown(_discounts, ratio != 1.0f);
    if (ratio != 1.0f && _discounts) {
        SetText(ChildText(*_discounts, 0), LoadResourceController::DiscountText(ratio));
        SetText(ChildText(*_discounts, 1), std::to_string(row.Price));
    }
    if (row.CurrencyCode == AwardType::Cash || row.CurrencyCode == AwardType::Pearl ||
        row.CurrencyCode == AwardType::FamePlate) {
        SetSprite(_priceIconImg, hub.GetMoneyIcon(row.CurrencyCode, 0));
        if (row.CurrencyCode == AwardType::Pearl && _priceNumText) {
            const Domain::GameModel* model = hub.mGameManager ? hub.mGameManager->Model.get() : nullptr;
            // Compares with the discounted price, and a missing model counts as too few pearls,
            // which turns the price red.
            const bool enough = model != nullptr && model->Pearl() >= cureentPrice;
            _priceNumText->color = enough ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 0, 0, 1);
        }
    }
    // Depends on the purchase count alone: a pack shown in red can still be pressed.
    if (_buyButton) _buyButton->interactable = CountAt(storage.exchangeCashBuyCount, i) < row.CanBuyCount;
}

void ShoppingItemView::OnBuyClick() {
    // Data holds the table's Price; the discounted one is in cureentPrice, so a listener that
    // charges the player must not take Data.Price for the price shown.
    ON_BUY_SHOP_CLICK.Invoke(Data, index);
}

void ShoppingItemView::OnEnable() {
    if (_buyButton) _buyButton->onClick += {this, &ShoppingItemView::OnBuyClick};
    if (_discounts) _discounts->SetActive(false);
}

void ShoppingItemView::OnDisable() {
    if (_buyButton) _buyButton->onClick -= {this, &ShoppingItemView::OnBuyClick};
}

} // namespace Game::UI::Hud
