#pragma once

#include "characters/staff/LoaderUpdateState.h"

namespace Game::Level::Loader::LoaderStates {

// A hired loader waiting at home: its chest shown, facing yaw 180, standing with what it
// carries, in the look of its level; its upgrade pad stays live.
class LoaderIdleState : public LoaderUpdateState {
public:
    void Initialize() override;
};

} // namespace Game::Level::Loader::LoaderStates
