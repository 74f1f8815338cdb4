#pragma once

#include "progression/passcard/PassCardItemLevelView.h"

namespace Game::UI::Hud {

// The level strip of an advert pass-card row: drawn as the standard one.
class AdsVerPassCardItemLevelView : public PassCardItemLevelView {};

} // namespace Game::UI::Hud
