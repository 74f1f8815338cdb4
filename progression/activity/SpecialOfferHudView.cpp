/*
 * Puts the surprise gift's two amounts and its discount into the shared gift layout.
 */
#include "progression/activity/SpecialOfferHudView.h"

#include <string>

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

// An amount of 12 pearls reads "12颗珍珠"; an amount of 0 still writes its text, but on a hidden
// item.
void SpecialOfferHudView::OnGameView(int pearl, int famePlate) {
    SetAwardItem(0, pearl != 0, std::to_string(pearl) + "颗珍珠");
    SetAwardItem(1, famePlate != 0, std::to_string(famePlate) + "个声誉牌");
}

void SpecialOfferHudView::RefDiscount(float ratio) {
    if (_discountbj) _discountbj->SetActive(ratio != 1);
    if (_discountText) _discountText->text = LoadResourceController::DiscountText(ratio);
}

} // namespace Game::UI::Hud
