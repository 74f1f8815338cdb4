/*
 * Adds the four pointers shared by the pet states to the injection list of the base State; a
 * further injected member must be listed here too.
 */
#include "characters/pet/PetState.h"

#include "characters/common/PetController.h"
#include "data/config/GameConfig.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"

namespace Game::Level::Pet {

Injection::InjectFieldList PetState::InjectFields() const {
    return Injection::Inject<&PetState::_pet, &PetState::_gameManager, &PetState::_timer, &PetState::_config>(
        State::InjectFields());
}

} // namespace Game::Level::Pet
