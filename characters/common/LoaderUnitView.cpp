/*
 * Passes a loader's level to the shared particle and star helper and, when there is one, to its
 * skin view.
 */
#include "characters/common/LoaderUnitView.h"

#include "characters/common/StaffLevelUp.h"

namespace Game::Level {

void LoaderUnitView::PlayUnitParticles(int lvl) {
    StaffLevelUp::Play(particles, stars, lvl);
}

void LoaderUnitView::PlaySkinView(int lvl) {
    if (RoleSkinView* skins = skinView.Get()) skins->RefSkin(lvl);
}

} // namespace Game::Level
