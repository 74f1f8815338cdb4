#pragma once

#include "places/common/EntityModel.h"

namespace Game::Level {

// The courier: bought like a place, with the base fields only.
class RunBrotherModel : public EntityModel {
public:
    using EntityModel::EntityModel;
};

} // namespace Game::Level
