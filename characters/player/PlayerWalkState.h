#pragma once

#include "characters/player/PlayerFindEntityState.h"
#include "engine/core/Vector2.h"

namespace Game::Level::Player {

// Walking with the joystick: the figure turns toward the stick's direction seen from the camera
// and moves straight (the agent keeps it on the floor), slower the more its heading still
// differs; the level's IsPlayerStop (an area door) blocks walking toward -z only.
class PlayerWalkState : public PlayerFindEntityState {
public:
    static constexpr float _guideInterval = 0.4f;
    static constexpr float _alphaInterval = 0.2f;

    // One frame of steering, from the camera's yaw, the figure's yaw and the stick (degrees).
    struct Steering {
        float yaw = 0.0f;   // the figure's yaw after turning
        float speed = 0.0f; // metres per second along the figure's forward after turning
        float offset = 0.0f; // signed heading difference before turning, in (-180, 180]
    };
    static Steering Steer(float cameraYaw, float figureYaw, Engine::Vector2 stick, float dt, float turnRate,
                          float walkSpeed);
    // The signed difference to a wanted heading, in (-180, 180].
    static float SignedAngle(float from, float to);

    void Initialize() override;

    // Whether a walk of this game process has closed the first guide step.
    static bool FirstWalkMade() { return isFirstWalk; }
    // A test that plays a fresh game process starts from here.
    static void ResetForTests() { isFirstWalk = false; }

protected:
    void OnTick() override;

private:
    float CameraYaw() const;
    void FadeSceneryAndCloseGuide(float dt);

    float _walkSpeed = 0.0f;
    float _turnRate = 0.0f;
    float _walkTimer = 0.0f;
    static inline bool isFirstWalk = false;
};

} // namespace Game::Level::Player
