#pragma once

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

// One pearl pack (a GetPearl row). A pack paid in money (`Yuan`) shows its get variant and is
// granted when chosen; any other pack shows its advert variant: the price, the adverts watched
// against AdvPrice, closed once bought as often as the row allows.
class ShoppingItemMoneyView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _getNumText;
    Engine::Ref<Engine::Text> _priceNumText;
    Engine::Ref<Engine::Text> _advPriceNumText;
    Engine::Ref<Engine::Image> _getIconImg;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::GameObject> _hots;    // badge
    Engine::Ref<Engine::GameObject> _getshop; // the get variant
    Engine::Ref<Engine::GameObject> _advshop; // the advert variant

    Game::Config::l_ShopConfig Data;
    int index = 0;
    bool isNoCanBuy = false;
    Engine::Event<const Game::Config::l_ShopConfig&, int> ON_BUY_SHOP_CLICK;

    void RefData(Game::Config::ShoppingStorage& storage, const Game::Config::l_ShopConfig& row, int i);
    void OnBuyClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
