#pragma once

#include "data/tables/progression/ShopType.h"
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

// A gift card at the top of the shop (the high gift or the surprise gift): its poster, the
// pearls and fame plates of its pack (the surprise gift's grown by its bonus), its discount
// badge while its offer runs, and "获取" / "已获取". Its button raises ON_BUY_SHOP_CLICK with
// the row's kind; the shop opens that gift's own window.
class ShoppingSpecialView : public BaseHud {
public:
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::Button> _buyButton; // its label is a child
    Engine::Ref<Engine::Text> _diaText;
    Engine::Ref<Engine::Text> _goldText;
    Engine::Ref<Engine::GameObject> _discounts; // child 0 holds the cut in percent
    Engine::Event<Game::Config::ShopType> ON_BUY_SHOP_CLICK;

    // Draws the card for `row`; `taken` marks a gift the account has already got.
    void RefData(Game::Config::ShoppingStorage& storage, const Game::Config::l_ShopConfig& row, bool taken);
    void OnBuyClick();

    void OnEnable() override;
    void OnDisable() override;

    Game::Config::l_ShopConfig Config; // the card's row
};

} // namespace Game::UI::Hud
