#pragma once

#include <vector>

#include "data/tables/progression/l_ADLevelProConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/levelprogress/AdsVerLevelProgressItemItemView.h"

namespace Game::UI::Hud {

// A level row of the advert growth fund: the level, the reached backdrop and its three rewards.
class AdsVerLevelProgressItemView : public BaseHud {
public:
    static constexpr int Cells = 3;
    static constexpr const char* BadDataError = "数据有问题";

    Engine::Ref<Engine::Text> _lvText;
    Engine::Ref<Engine::GameObject> _lvbgobj;
    Engine::Ref<AdsVerLevelProgressItemItemView> _itemView1;
    Engine::Ref<AdsVerLevelProgressItemItemView> _itemView2;
    Engine::Ref<AdsVerLevelProgressItemItemView> _itemView3;

    std::vector<Config::l_ADLevelProConfig> awardConfigs;
    bool _unlock = false;

    // Fills the row; fewer than three rewards are logged and leave the row as it was.
    void RefGameViewClick(bool unlock, int level, std::vector<Config::l_ADLevelProConfig> rewards);
    // Draws the three cells again (after a claim in this row or a neighbouring one).
    void UnLockClick();
    AdsVerLevelProgressItemItemView* Cell(int index) const {
        return RowCell(index, _itemView1, _itemView2, _itemView3);
    }

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
