#pragma once

#include "places/area/AreaState.h"

namespace Game::Level::Area {

// An area's first state: bought, offered, or waiting for its hotel level.
class AreaInitializeState : public AreaState {
public:
    void Initialize() override;
    void Dispose() override { _ended = true; }
};

} // namespace Game::Level::Area
