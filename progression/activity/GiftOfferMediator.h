#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/progression/ShopType.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class l_ShopConfig;
struct ShoppingStorage;
} // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Domain {
class GameModel;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// What the two gift windows do alike, over their view type: opening on the gift's shop row at
// its current price, its reward rows, the countdown on the second tick, the adverts watched
// towards the pack (saved with each advert) and the closing by the close button or a forced
// close. A gift is granted first and then shown by the award window in its show-only mode, so
// what the player was given is on disk before anything flies.
//
// An advert that answers after its window has gone is dropped: the next opening starts from
// the count saved before it.
template <class TView> class GiftOfferMediator : public Game::Core::UI::Mediator<TView> {
public:
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void RefBuyPriceClick();
    void UpdateTimeClick();
    void BuyAdvButtonClick();
    // The get button of a pack taken at once (its row's currency is Yuan).
    void OnBuyClick();
    void CloseButtonClick();
    void ListenPanelSatte(const std::any& data);
    // Grants the pack and ends the opening (each gift its own way).
    virtual void OnGetAward() = 0;

    const Game::Config::l_ShopConfig* shop = nullptr;
    std::vector<Game::Config::l_AwardConfig> awards; // the row's reward rows, as the table has them
    Game::Config::ShoppingStorage* Storage = nullptr;
    int cureentPrice = 0;
    bool isTakenDirectly = false;

protected:
    // What tells the two gifts apart in their shared steps.
    struct Kind {
        Game::Config::ShopType shopType;
        std::string_view offerName;
        int advertSlot; // element of specialGiftAdvCount counting this gift's adverts
        const char* placement;
    };
    explicit GiftOfferMediator(Kind kind) : _kind(kind) {}

    // The adverts that grant the pack.
    virtual int AdvertsNeeded() const = 0;
    // Fills the reward items.
    virtual void OnGameView() = 0;
    // The countdown text.
    virtual std::string TimesText() const = 0;
    // Anything else the price redraw shows (the surprise gift's discount badge).
    virtual void RefPriceExtras() {}

    int& AdvertsWatched();
    Game::Domain::GameModel* Model() const;
    // Marks the model changed, saves it and tells the top bars.
    void SaveAndNotify();
    void HideNow();

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Core::Timer* _timer = nullptr;

private:
    void Bind(bool on);

    Kind _kind;
    bool _closing = false;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
};

} // namespace Game::UI::Hud
