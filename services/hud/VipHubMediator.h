#pragma once

#include "services/hud/OfferHudMediator.h"
#include "services/hud/VipHubView.h"

namespace Game::Level {
class VipController;
}

namespace Game::UI::Hud {

// The VIP offer window, opened by the waiting VIP when the player stops beside it. Served for 3
// pearls, an advert or a share, the VIP walks to a room and the day's ServeVIP task counts. An
// advert or share is refused once the VIP has started to leave ("财神已离开" and the window
// closes); while one plays the VIP's wait stands still, and a window closed unserved lets it run
// again.
class VipHubMediator : public OfferHudMediator<VipHubView> {
public:
    static constexpr const char* LeftToast = "财神已离开";
    static constexpr int GuideStep = 23;

    // True when nothing may be played for the VIP (none, or it is leaving: then the toast and the
    // window closes); otherwise marks the VIP's advert as under way.
    bool IsLeave();
    void OverServeVip();

protected:
    int PearlPrice() const override { return VipHubView::PearlPrice; }
    Game::Config::AdsType PreviewType() const override { return Game::Config::AdsType::Rich; }
    void DrawPrice(VipHubView& view, const Game::Domain::GameModel& model) override { view.OnGameView(model); }
    void Reward() override { OverServeVip(); }
    bool MayPlay() override { return !IsLeave(); }
    void AfterShow() override;
    void AfterHide() override;

private:
    Game::Level::VipController* Vip() const;
};

} // namespace Game::UI::Hud
