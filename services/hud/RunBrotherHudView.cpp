/*
 * Draws the pearl price and leaves the panel's slide to RisingPanel, passing it the same sequence
 * handle for opening, closing and rest. Enabling the view starts the opening.
 */
#include "services/hud/RunBrotherHudView.h"

#include <string>

#include "data/model/GameModel.h"
#include "services/hud/PearlPriceColour.h"
#include "services/hud/RisingPanel.h"

namespace Game::UI::Hud {

void RunBrotherHudView::OnGameView(const Game::Domain::GameModel& model, int price) {
    if (!_payGemNumTest) return;
    // The colour is settled at this call, so a later change in pearls shows only after another
    // one.
    _payGemNumTest->color = PearlPriceColour(model.Pearl(), price);
    _payGemNumTest->text = std::to_string(price);
}

void RunBrotherHudView::TweenOnClick() {
    RisingPanel::Rise(_tween, _bgImg.Get(), *this, TweenSeconds);
}

void RunBrotherHudView::TweenOffClick(std::function<void()> onClosed) {
    RisingPanel::Sink(_tween, _bgImg.Get(), *this, TweenSeconds, std::move(onClosed));
}

void RunBrotherHudView::OnEnable() {
    TweenOnClick();
}

void RunBrotherHudView::OnDisable() {
    RisingPanel::Rest(_tween, _bgImg.Get());
}

} // namespace Game::UI::Hud
