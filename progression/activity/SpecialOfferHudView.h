#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "progression/activity/GiftOfferView.h"

namespace Game::UI::Hud {

// The surprise gift's view: the gift windows' layout with two reward items under `_awardbg`
// (child 0 the pearls, child 1 the fame plates) and a discount badge.
class SpecialOfferHudView : public GiftOfferView {
public:
    Engine::Ref<Engine::GameObject> _discountbj;
    Engine::Ref<Engine::Text> _discountText;

    // The pack's amounts: an item whose amount is 0 hides.
    void OnGameView(int pearl, int famePlate);
    // The badge shows while the offer is discounted (ratio other than 1).
    void RefDiscount(float ratio);
};

} // namespace Game::UI::Hud
