/*
 * Forwards a cleaner's effects and prop to the StaffLevelUp helpers and its level to the skin
 * view. Waking stops the particles and hides the cleaning effect.
 */
#include "characters/common/CleanerUnitView.h"

#include "characters/common/StaffLevelUp.h"

namespace Game::Level {

void CleanerUnitView::Awake() {
    UnitView::Awake();
    StaffLevelUp::Stop(particles);
    // The booster effect and the prop are left as the scene object has them.
    StaffLevelUp::Show(clearVfx, false);
}

void CleanerUnitView::PlayUnitParticles(int lvl) {
    StaffLevelUp::Play(particles, stars, lvl);
}

void CleanerUnitView::PlaySkinView(int lvl) {
    if (RoleSkinView* skins = skinView.Get()) skins->RefSkin(lvl);
}

void CleanerUnitView::PlayClearVfx(bool show) {
    StaffLevelUp::Show(clearVfx, show);
}

void CleanerUnitView::PlayChickenBloodVfx(bool show) {
    StaffLevelUp::Show(chickenBloodVfx, show);
}

void CleanerUnitView::Feed(bool show) {
    StaffLevelUp::Show(prop, show);
}

} // namespace Game::Level
