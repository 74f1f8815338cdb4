/*
 * Drives the rider's animator by state name; walking also turns a flag on, which waving leaves as
 * it was.
 */
#include "characters/common/ParkingHorseUnitView.h"

namespace Game::Level {

void ParkingHorseUnitView::PlayWalk() {
    Engine::Animator* animator = rider.Get();
    if (animator == nullptr) return;
    animator->SetBool("iswalk", true);
    animator->Play("Walk");
}

void ParkingHorseUnitView::PlayWave() {
    if (Engine::Animator* animator = rider.Get()) animator->Play("Wave");
}

} // namespace Game::Level
