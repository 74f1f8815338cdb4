/*
 * Answers the toilet's scene transform and its first free cabin.
 */
#include "places/common/ToiletController.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> ToiletController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

// Does not claim the cabin: the same one is answered until its flag is cleared.
ItemToiletController* ToiletController::GetAvailableCabine() const {
    for (const auto& [cabine, isFree] : CabinesMap)
        if (isFree && cabine) return cabine;
    return nullptr;
}

} // namespace Game::Level
