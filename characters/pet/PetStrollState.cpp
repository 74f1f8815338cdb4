/*
 * Ends a pet walk by replacing it with a new idle state, which restarts the sitting time.
 */
#include "characters/pet/PetStrollState.h"

#include <memory>

#include "characters/common/PetController.h"
#include "characters/pet/PetIdleState.h"

namespace Game::Level::Pet {

void PetStrollState::OnReachDistance() {
    _pet->SwitchToState(std::make_unique<PetIdleState>());
}

} // namespace Game::Level::Pet
