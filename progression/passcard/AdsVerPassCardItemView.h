#pragma once

#include "progression/passcard/PassCardItemView.h"

namespace Game::UI::Hud {

// One level row of the advert pass card (its items are AdsVerPassCardItemItemView).
class AdsVerPassCardItemView : public PassCardItemView {};

} // namespace Game::UI::Hud
