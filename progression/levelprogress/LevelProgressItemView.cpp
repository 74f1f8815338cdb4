/*
 * Draws one level row and hands each track's award and type to its cell. The row keeps its own
 * copy of the arrays and the unlock flag, so RefCell can redraw a single cell later without being
 * given them again.
 */
#include "progression/levelprogress/LevelProgressItemView.h"

#include <string>

namespace Game::UI::Hud {

void LevelProgressItemView::RefGameViewClick(bool unlock, int level,
                                             const std::array<Config::l_AwardConfig, Tracks>& awards,
                                             const std::array<Config::LevelType, Tracks>& types) {
    // Stored before the loop, because RefCell draws from these members and not from the arguments.
    _unlock = unlock;
    awardConfigs = awards;
    levelTypes = types;
    if (_lvText) _lvText->text = std::to_string(level);
    if (_lvbgobj) _lvbgobj->SetActive(unlock);
    for (int i = 0; i < Tracks; ++i)
        RefCell(i);
}

void LevelProgressItemView::RefCell(int index) {
    if (LevelProgressItemItemView* cell = Cell(index))
        cell->RefGameViewClick(awardConfigs[static_cast<size_t>(index)],
                               levelTypes[static_cast<size_t>(index)], _unlock);
}

} // namespace Game::UI::Hud
