#pragma once

#include "services/hud/OfferHudMediator.h"
#include "services/hud/RunBrotherHudView.h"

namespace Game::UI::Hud {

// The courier offer window: the courier is hired for AdsComPearlPrice pearls, an advert or a
// share (the utility module then gives it its hire time and work). Without a courier in the hotel
// its pay buttons cannot be pressed, so nothing is paid for nothing. Nothing in play opens it yet.
class RunBrotherMediator : public OfferHudMediator<RunBrotherHudView> {
public:
    void OverServeRun();
    int Price() const { return _pearlPrice; }

protected:
    int PearlPrice() const override { return _pearlPrice; }
    Game::Config::AdsType PreviewType() const override { return Game::Config::AdsType::RunBrother; }
    void DrawPrice(RunBrotherHudView& view, const Game::Domain::GameModel& model) override {
        view.OnGameView(model, _pearlPrice);
    }
    void Reward() override { OverServeRun(); }
    void BeforeShow() override;

private:
    int _pearlPrice = 0;
};

} // namespace Game::UI::Hud
