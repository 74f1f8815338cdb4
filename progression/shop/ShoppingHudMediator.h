#pragma once

#include <memory>
#include <optional>

#include "data/tables/progression/ShopType.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/shop/ShoppingHudView.h"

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

// The shop, opened scrolled to a section (`WhichOne`: 0 and 1 the top, 2 the cash packs, 3 and
// above the bottom). The gift cards open their offer windows; a cash pack is paid in pearls, a
// pearl pack paid in money is granted at once, a daily deal costs an advert except the first
// deal's first claim of the day. A row gives what it showed when it was chosen, for the price it
// showed; the grant, its payment and the shop's counters are saved in one commit, then the
// award window shows what was given. Until the guide's shop step (11) is settled the shop takes
// no press, and while that step runs it does not close.
class ShoppingHudMediator : public Game::Core::UI::Mediator<ShoppingHudView> {
public:
    static constexpr int GuideStep = 11;
    static constexpr int GoldDealId = 12;
    static constexpr int PearlDealId = 13;
    static constexpr const char* GoldDealPlacement = "ads_TapDB_incent_shopvideoitem_gold";
    static constexpr const char* PearlDealPlacement = "ads_TapDB_incent_shopvideoitem_dia";
    static constexpr const char* CashDealPlacement = "ads_TapDB_incent_shopvideoitem_cash";

    explicit ShoppingHudMediator(int whichOne) : WhichOne(whichOne) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void UpdateMaxProgress(int level);
    void UpdateTimeClick();
    void OnBuySpecialShopClick(Game::Config::ShopType shopType);
    void OnBuyComShopClick(const Game::Config::l_ShopConfig& row, int rowIndex);
    void OnPlayAdsButtonClick(const Game::Config::l_ShopConfig& row);
    void CompleteMethod(bool completed);
    void OnGetAward();
    void CloseButtonClick();
    void ListenPanelSatte();
    bool IsGuid() const;

    int WhichOne;
    Game::Config::ShoppingStorage* Storage = nullptr;
    std::optional<Game::Config::l_ShopConfig> tempItemConfig; // the row chosen last, as drawn
    int index = 0;                                            // its index in its section
    int cureentPrice = 0;                                     // the last price paid in pearls

private:
    void Connect(bool on);
    void OnBuyPearls(const Game::Config::l_ShopConfig& row);
    int ShownCashPrice(const Game::Config::l_ShopConfig& row, int rowIndex) const;
    void CountTaken(const Game::Config::l_ShopConfig& row);

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
};

} // namespace Game::UI::Hud
