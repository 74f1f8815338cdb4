/*
 * Switches skins by position in lvlArray, so the order of the list decides which skin a level
 * gets: level 0 shows the first entry.
 */
#include "characters/common/RoleSkinView.h"

namespace Game::Level {

void RoleSkinView::RefSkin(int level) {
    for (const SkinObj& entry : lvlArray) {
        if (Engine::GameObject* skin = entry.skin.Get()) skin->SetActive(false);
    }
    if (level < 0 || level >= static_cast<int>(lvlArray.size())) return;
    if (Engine::GameObject* skin = lvlArray[static_cast<std::size_t>(level)].skin.Get())
        skin->SetActive(true);
}

} // namespace Game::Level
