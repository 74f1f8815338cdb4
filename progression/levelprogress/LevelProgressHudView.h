#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "progression/levelprogress/FundHudView.h"
#include "progression/levelprogress/LevelProgressVersionView.h"

namespace Game::UI::Hud {

// The growth fund's view: the common fund layout and one view per track above the list.
class LevelProgressHudView : public FundHudView {
public:
    std::vector<Engine::Ref<LevelProgressVersionView>> _versionArray; // Free, High, Special
};

} // namespace Game::UI::Hud
