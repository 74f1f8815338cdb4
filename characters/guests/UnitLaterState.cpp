/*
 * Logs the phase's name, then routes the guest out; it subscribes to nothing, so Dispose has
 * nothing to undo.
 */
#include "characters/guests/UnitLaterState.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::Level::Unit {

void UnitLaterState::Initialize() {
    Engine::Log::Error(std::string("A guest entered ") + std::string(_name) +
                       ", which is not played yet; it walks to the exit");
    WalkToRemove();
}

} // namespace Game::Level::Unit
