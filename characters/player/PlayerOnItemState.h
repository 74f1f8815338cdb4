#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Standing on a cash pile or a buy/upgrade pad: no countdown; the pad's place is called every
// fifth frame (one payment step each), never on the first.
class PlayerOnItemState : public PlayerItemState {
public:
    static constexpr int FramesPerCall = 5;

    using PlayerItemState::PlayerItemState;

protected:
    void PlayerOnItem() override;
    void OnItemFinished() override {}
    void Pose() override;

private:
    int _ticks = 0;
};

} // namespace Game::Level::Player
