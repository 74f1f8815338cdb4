/*
 * Colours the price by the pearls held at the moment of the call, so a later change in the purse
 * needs another call.
 */
#include "services/hud/VipHubView.h"

#include "data/model/GameModel.h"
#include "services/hud/PearlPriceColour.h"

namespace Game::UI::Hud {

void VipHubView::OnGameView(const Game::Domain::GameModel& model) {
    if (_payGemNumTest) _payGemNumTest->color = PearlPriceColour(model.Pearl(), PearlPrice);
}

void VipHubView::TweenOffClick(const std::function<void()>& onClosed) {
    if (onClosed) onClosed();
}

} // namespace Game::UI::Hud
