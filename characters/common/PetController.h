#pragma once

#include "characters/common/StaffController.h"

namespace Game::Level {

// The pet. The game manager measures the pet's search for rooms from its figure (View).
class PetController : public StaffController {};

} // namespace Game::Level
