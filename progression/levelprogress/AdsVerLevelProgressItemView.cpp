/*
 * Fills a level row and hands its three rewards to the cells. The rewards and the reached flag are
 * kept, so UnLockClick can draw the row again after a claim without being given them anew.
 */
#include "progression/levelprogress/AdsVerLevelProgressItemView.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::UI::Hud {

void AdsVerLevelProgressItemView::RefGameViewClick(bool unlock, int level,
                                                   std::vector<Config::l_ADLevelProConfig> rewards) {
    if (static_cast<int>(rewards.size()) < Cells) {
        Engine::Log::Error(std::string(BadDataError) + ": advert growth fund level " + std::to_string(level) +
                           " has " + std::to_string(rewards.size()) + " rewards");
        return;
    }
    _unlock = unlock;
    awardConfigs = std::move(rewards);
    if (_lvText) _lvText->text = std::to_string(level);
    if (_lvbgobj) _lvbgobj->SetActive(unlock);
    UnLockClick();
}

void AdsVerLevelProgressItemView::UnLockClick() {
    // A row whose filling was refused may still have no rewards, and indexing them would run past
    // the end.
    if (static_cast<int>(awardConfigs.size()) < Cells) return;
    for (int i = 0; i < Cells; ++i)
        if (AdsVerLevelProgressItemItemView* cell = Cell(i))
            cell->RefGameViewClick(awardConfigs[static_cast<size_t>(i)], _unlock);
}

} // namespace Game::UI::Hud
