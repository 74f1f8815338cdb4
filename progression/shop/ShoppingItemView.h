#pragma once

#include <vector>

#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::Config {
struct ShoppingStorage;
}

namespace Game::UI::Hud {

// One cash pack bought for pearls (an ExchangeCash row), in the shop and in the cash exchange:
// the cash it gives, its current price (discounted while the cash offer runs, with a badge
// showing the cut and the old price), red while the purse lacks the pearls, and closed once
// bought as often as the row allows. Its button raises ON_BUY_SHOP_CLICK with the row as drawn
// (its amount included) and its index among the cash rows.
class ShoppingItemView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _getNumText;
    Engine::Ref<Engine::Text> _priceNumText;
    Engine::Ref<Engine::Image> _getIconImg;
    Engine::Ref<Engine::Image> _priceIconImg;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::GameObject> _discounts; // child 0: the cut in percent, child 1: the old price

    Game::Config::l_ShopConfig Data;
    int index = 0;
    int cureentPrice = 0; // the price shown, paid at the click
    float ratio = 1.0f;
    Engine::Event<const Game::Config::l_ShopConfig&, int> ON_BUY_SHOP_CLICK;

    // The cash a pack gives for the current money-box worth: trunc(AwardRatio x (box / 3) x
    // Price) in single precision; 0 (logged) when AwardRatio is no number.
    static int PackCash(const Game::Config::l_ShopConfig& row, int boxMoney);

    // The cash section of a window (the shop's, the cash exchange's): shown by the first
    // ExchangeCash row's flag; its packs are drawn for the money-box worth `boxMoney` only when
    // there is one row view per ExchangeCash row.
    static void RefPacks(const Engine::Ref<Engine::GameObject>& parent,
                         const std::vector<Engine::Ref<ShoppingItemView>>& packs,
                         Game::Config::ShoppingStorage& storage, int boxMoney);

    // Draws `row` (whose AwardCount is the pack's cash) as cash row `i`; prices it under the
    // cash offer through the services hub.
    void RefData(Game::Config::ShoppingStorage& storage, const Game::Config::l_ShopConfig& row, int i);
    void OnBuyClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
