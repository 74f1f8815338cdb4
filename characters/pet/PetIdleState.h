#pragma once

#include "characters/pet/PetState.h"

namespace Game::Level::Pet {

// The pet sits by the player: it runs after the player once farther than the follow distance,
// runs to a nearby room holding at least one pack of cash, and otherwise strolls to one of five
// points around the player after 3 s.
class PetIdleState : public PetState {
public:
    static constexpr float IdleSeconds = 3.0f;
    // Where the pet runs to beside the player, on the x axis.
    static constexpr float BesidePlayer = 1.2f;
    static constexpr float StrollRadius = 5.0f;
    static constexpr int StrollPoints = 5;

    void Initialize() override;
    void Dispose() override;
    void OnTick();

    float IdleTimeLeft() const { return _idleTime; }

private:
    // The first rule that applies this frame; false when the pet stays.
    bool FollowPlayer();
    bool RunToRoom();
    void CountDownToStroll();

    float _idleTime = IdleSeconds;
    bool _listening = false;
};

} // namespace Game::Level::Pet
