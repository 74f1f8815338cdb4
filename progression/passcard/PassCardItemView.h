#pragma once

#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/passcard/PassCardItemItemView.h"
#include "progression/passcard/PassCardItemLevelView.h"
#include "progression/passcard/PassCardTrack.h"

namespace Game::Config {
struct PassCardStorage;
}

namespace Game::UI::Hud {

// One level row of a pass-card window: the level's caption, its strip and its free and high
// rewards. The window makes one row per level from its row template and fills it.
class PassCardItemView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _lvText;
    Engine::Ref<PassCardItemLevelView> _lvView;
    Engine::Ref<PassCardItemItemView> _itemView1; // free track
    Engine::Ref<PassCardItemItemView> _itemView2; // high track

    const Game::Config::PassCardStorage* Storage = nullptr;
    PassCardLevel Config;
    Game::Config::l_AwardConfig FreeAwardData;
    Game::Config::l_AwardConfig HighAwardData;
    int MaxBar = 0; // the current level's price when the window opened

    // Fills the row from its level; the track tells where the stored level stands.
    void RefGameViewClick(const PassCardLevel& row, const Game::Config::PassCardStorage& card, int maxBar,
                          const PassCardTrack& track);
    // Draws the row again from the record.
    void RefGameViewClick(const Game::Config::PassCardStorage& card);
    // The high track opened: its item is drawn again.
    void UnLockClick(const Game::Config::PassCardStorage& card);
    void RefLevelView();

    void OnEnable() override {}
    void OnDisable() override {}

private:
    const PassCardTrack* _track = nullptr;
};

} // namespace Game::UI::Hud
