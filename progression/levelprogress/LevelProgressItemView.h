#pragma once

#include <array>

#include "data/tables/progression/LevelType.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/levelprogress/LevelProgressItemItemView.h"

namespace Game::UI::Hud {

// A level row of the growth fund: the level, the reached backdrop and one cell per track
// (Free, High, Special).
class LevelProgressItemView : public BaseHud {
public:
    static constexpr int Tracks = 3;

    Engine::Ref<Engine::Text> _lvText;
    Engine::Ref<Engine::GameObject> _lvbgobj;
    Engine::Ref<LevelProgressItemItemView> _itemView1;
    Engine::Ref<LevelProgressItemItemView> _itemView2;
    Engine::Ref<LevelProgressItemItemView> _itemView3;

    std::array<Config::l_AwardConfig, Tracks> awardConfigs;
    std::array<Config::LevelType, Tracks> levelTypes{};
    bool _unlock = false;

    void RefGameViewClick(bool unlock, int level, const std::array<Config::l_AwardConfig, Tracks>& awards,
                          const std::array<Config::LevelType, Tracks>& types);
    // Draws the cell of track `index` (0 Free, 1 High, 2 Special) again.
    void RefCell(int index);
    LevelProgressItemItemView* Cell(int index) const {
        return RowCell(index, _itemView1, _itemView2, _itemView3);
    }

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
