#pragma once

#include "places/common/EntityModel.h"

namespace Game::Level {

// The pet: bought like a place, with the base fields only.
class PetModel : public EntityModel {
public:
    using EntityModel::EntityModel;
};

} // namespace Game::Level
