#pragma once

#include "characters/pet/PetWalkState.h"

namespace Game::Level::Pet {

// A walk of the pet that sits down again (a fresh idle state) where it ends.
class PetStrollState : public PetWalkState {
public:
    using PetWalkState::PetWalkState;
    void OnReachDistance() override;
};

} // namespace Game::Level::Pet
