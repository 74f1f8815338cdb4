#pragma once

#include <any>
#include <memory>
#include <optional>

#include "data/tables/progression/l_ShopConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/activity/CashActiveHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct ShoppingStorage;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The cash exchange, opened by the main HUD's cash-gift button: packs of hotel cash for pearls,
// at a discount while the offer "Shop_Cash" runs, each as often as its row allows. A pack costs
// the price it shows and gives the cash it shows: the pearls, the cash and the pack's count are
// one commit, then the award window shows the cash flying in. Closing refreshes the cash-gift
// button, which may begin the offer's next run.
class CashActiveHudMediator : public Game::Core::UI::Mediator<CashActiveHudView> {
public:
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void UpdateTimeClick();
    void OnBuyComShopClick(const Game::Config::l_ShopConfig& row, int index);
    void OnGetAward();
    void CloseRedButtonClick();
    void ListenPanelSatte(const std::any& data);

    Game::Config::ShoppingStorage* Storage = nullptr;
    std::optional<Game::Config::l_ShopConfig> tempItemConfig; // the pack chosen last, as drawn
    int tempIndex = -1;

private:
    void Bind(bool on);
    // The price the chosen pack's row view showed (its current price when no view drew it).
    int ShownPrice(const Game::Config::l_ShopConfig& row, int index) const;

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
};

} // namespace Game::UI::Hud
