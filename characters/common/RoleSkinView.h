#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ui/BaseHud.h"

namespace Game::Level {

// A worker's skins by level: only the skin of the worker's level shows.
class RoleSkinView : public Game::UI::Hud::BaseHud {
public:
    struct SkinObj {
        int lvl = 0; // not read
        Engine::Ref<Engine::GameObject> skin;
    };

    std::vector<SkinObj> lvlArray;

    // Hides every skin, then shows the one at index level (none for a level outside the list).
    void RefSkin(int level);

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::Level
