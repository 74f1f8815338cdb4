/*
 * Stops the receptionist's level-up particles on waking and plays them on request, with no level
 * or stars.
 */
#include "characters/common/ReceptionUnitView.h"

#include "characters/common/StaffLevelUp.h"

namespace Game::Level {

void ReceptionUnitView::Awake() {
    UnitView::Awake();
    StaffLevelUp::Stop(particles);
}

void ReceptionUnitView::PlayUnitParticles() {
    StaffLevelUp::Play(particles);
}

} // namespace Game::Level
