#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The world map's view (its widgets come with the map).
class MapHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
