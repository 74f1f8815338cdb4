#pragma once

#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One daily deal (an AdvFree row): what it gives and, for an advert deal, the claims left
// today next to the advert icon. A fame-plate deal not yet claimed today shows no price: it is
// the day's free gift. Sold out for the day, it shows its mark and takes no press.
class ShoppingItemDailyDealView : public BaseHud {
public:
    static constexpr int GuideDealId = 12; // the deal the guide's shop step points at ...
    static constexpr int GuideStep = 12;   // ... and that step, closed by its press

    Engine::Ref<Engine::Text> _getNumText;
    Engine::Ref<Engine::Text> _priceNumText;
    Engine::Ref<Engine::Image> _getIconImg;
    Engine::Ref<Engine::Image> _priceIconImg; // the advert icon
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::GameObject> _over; // sold out for today

    Game::Config::l_ShopConfig Data;
    int index = 0;
    Engine::Event<const Game::Config::l_ShopConfig&, int> ON_BUY_SHOP_CLICK;

    // Draws `row` as deal `i`, taken `takenToday` times today.
    void RefData(const Game::Config::l_ShopConfig& row, int i, int takenToday);
    void OnBuyClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
