/*
 * Plays the waiter's particles when it has any and shows or hides its prop through StaffLevelUp.
 */
#include "characters/common/WaiterUnitView.h"

#include "characters/common/StaffLevelUp.h"

namespace Game::Level {

void WaiterUnitView::PlayUnitParticles() {
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Play();
}

void WaiterUnitView::Drink(bool show) {
    StaffLevelUp::Show(prop, show);
}

} // namespace Game::Level
