#pragma once

#include "data/config/AdsType.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/AdsCashPropView.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The advert-boost window, opened with the kind of boost it offers (the ride on offer is the
// hub's RideId_checke) by the player's advert-box state and by the hub's automatic pop-up. The
// boost is had for an advert (or a share, when drawn instead), or for 3 pearls; a grant hides
// that kind's boxes on the floor. Every close puts the player in the pause state and lets the
// pop-ups go on (IsShowAdsUI cleared).
class AdsCashPropMediator : public Game::Core::UI::Mediator<AdsCashPropView> {
public:
    static constexpr int RideAdvertPlacement = 64; // entries of the analytics event list
    static constexpr int BoostAdvertPlacement = 63;
    static constexpr int ShareType = 4;
    static constexpr int MoneyFlightCount = 30;
    static constexpr int CourierZoomSpeed = 10;
    static constexpr float CourierZoomSeconds = 2.0f;

    explicit AdsCashPropMediator(Game::Config::AdsType type) : Type(type) {}
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnCloseClick();
    void OnBuyByGemClick();
    void OnPlayAdsClick();
    void OnPlayShareClick();
    // Grants the boost when the outcome is true, then closes.
    void CompleteMethod(bool granted);

    // The value and the duration (seconds) the window offers for a kind of boost.
    struct Offer {
        int value = 0;
        int seconds = 0;
    };
    static Offer OfferOf(Game::Config::AdsType type, const Game::Config::GameConfig& config, int boxMoney);

    Game::Config::AdsType Type = Game::Config::AdsType::None;

private:
    void Connect(bool on);
    void Grant();
    void ShowCourier() const;
    // The injected level while it is still played, else null: the window can outlive the level
    // (the window manager hides what is open when the game shuts down, after the level is gone).
    Game::GameManager* LevelInPlay() const;

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Config::GameConfig* _config = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    bool _closed = false;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert or share answer
};

} // namespace Game::UI::Hud
