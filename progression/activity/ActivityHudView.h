#pragma once

#include "progression/activity/GiftOfferView.h"

namespace Game::UI::Hud {

// The high gift's view: the gift windows' layout with four reward items under `_awardbg`: 0 the
// pearls and 1 the fame plates (each with a text child), 2 the ride and 3 the skin (each with
// its picture on an image under its first child).
class ActivityHudView : public GiftOfferView {
public:
    // The pack: an amount of 0, ride 0 or skin picture 0 hides its item.
    void OnGameView(int pearl, int famePlate, int ride, int skinPicture);

private:
    void SetPicture(int index, int number, const char* prefix);
};

} // namespace Game::UI::Hud
