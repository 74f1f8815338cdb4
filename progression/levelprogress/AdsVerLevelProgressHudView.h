#pragma once

#include "progression/levelprogress/FundHudView.h"

namespace Game::UI::Hud {

// The advert growth fund's view: the common fund layout, without tracks.
class AdsVerLevelProgressHudView : public FundHudView {};

} // namespace Game::UI::Hud
