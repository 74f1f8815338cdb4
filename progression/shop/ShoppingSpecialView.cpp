/*
 * Draws one gift card and raises the gift's kind when its button is pressed. RefData serves both
 * gifts: the row's kind selects the poster, the offer name, the stored ratio and whether a bonus
 * is added to the contents. It also keeps the row, from which OnBuyClick takes the kind, so the
 * card must be drawn before it is pressed.
 */
#include "progression/shop/ShoppingSpecialView.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "flow/GameManager.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;
using Game::Config::ShopType;

namespace {
// Completed with 1 for the surprise gift and 0 for any other kind.
constexpr const char* kPoster = "UITexture/shop/activityposter_";
} // namespace

void ShoppingSpecialView::RefData(Game::Config::ShoppingStorage& storage, const Game::Config::l_ShopConfig& row,
                                  bool taken) {
    Config = row;
    const bool surprise = row.ShopCode == ShopType::SurpriseGift;
    if (_bg) _bg->sprite = kPoster + std::to_string(surprise ? 1 : 0);
    if (_buyButton) {
        _buyButton->interactable = !taken;
        SetText(_buyButton->gameObject().GetComponentInChildren<Engine::Text>(true), taken ? "已获取" : "获取");
    }

    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The returned price is dropped, as the card shows none. The call still comes before the ratio
    // is read, so a ratio it changes is the one drawn. Each gift has a single ratio in storage,
    // not one per row as the cash packs have.
    hub.GetActivityPrice(row, surprise ? ConstConfig::SurpriseGift : ConstConfig::HighGift, -1);
    const float ratio = surprise ? storage.surpriseGiftCurrentRatio : storage.highGiftCurrentRatio;
    SetShown(_discounts, ratio != 1.0f); // down again once the offer has ended
    if (ratio != 1.0f && _discounts) {
        SetText(ChildText(*_discounts, 0), LoadResourceController::DiscountText(ratio));
    }

    const Domain::GameModel* model = hub.mGameManager ? hub.mGameManager->Model.get() : nullptr;
    // Stays 0 for the high gift and while there is no model, so the table's counts show unchanged.
    const int bonus = surprise && model != nullptr ? model->Activity_Spectial() : 0;
    // The same bonus goes to both awards: 20 plates with a bonus of 5 read "25个声誉牌". Other award
    // codes are skipped, and a text whose award is absent from the group keeps its previous
    // content.
    for (const Game::Config::l_AwardConfig* award : Game::Config::l_AwardConfig::FindGroup(row.AwardGroup)) {
        if (award->AwardCode == AwardType::FamePlate)
            SetText(_goldText, std::to_string(award->AwardCount + bonus) + "个声誉牌");
        else if (award->AwardCode == AwardType::Pearl)
            SetText(_diaText, std::to_string(award->AwardCount + bonus) + "颗珍珠");
    }
}

void ShoppingSpecialView::OnBuyClick() {
    ON_BUY_SHOP_CLICK.Invoke(Config.ShopCode);
}

void ShoppingSpecialView::OnEnable() {
    if (_buyButton) _buyButton->onClick += {this, &ShoppingSpecialView::OnBuyClick};
    // The badge stays down until RefData finds a ratio other than 1.
    SetShown(_discounts, false);
}

void ShoppingSpecialView::OnDisable() {
    if (_buyButton) _buyButton->onClick -= {this, &ShoppingSpecialView::OnBuyClick};
}

} // namespace Game::UI::Hud
