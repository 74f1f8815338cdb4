#pragma once

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

namespace Game::UI::Hud {

// A character model of the showcase that the player turns by finger: a drag along x that starts
// in the top 760 pixels of the screen turns it about its vertical axis. Touches come first; the
// primary mouse button counts only in frames without a touch.
class Show3DItem : public Engine::MonoBehaviour {
public:
    static constexpr float TurningAreaHeight = 760.0f;
    static constexpr float WalkSpeed = 0.5f;

    // What one frame of pointer input holds, as the model reads it.
    struct Pointer {
        std::optional<Engine::Touch> touch; // the first touch, when any
        bool mouseDown = false;             // the primary button pressed this frame
        bool mouseHeld = false;             // held this frame
        bool mouseUp = false;               // released this frame
        Engine::Vector2 mouse;

        static Pointer Current();
    };

    Engine::Ref<Engine::Animator> animator;
    float rotationSpeed = 10.0f;
    Engine::Vector2 lastTouchPosition;
    bool isTouching = false;

    void OnEnable() override;
    void Update() override;
    void PlayAni();

    // Follows one frame of input; returns the pixels along x to turn by (0: no turn).
    float Follow(const Pointer& pointer);
    // The turn of dx pixels over a frame of `seconds`, in degrees about the vertical axis.
    float TurnDegrees(float dx, float seconds) const { return -(rotationSpeed * dx * seconds); }
    // Whether a screen point (origin bottom-left) lies in the top 760 pixels of the screen.
    static bool InTurningArea(Engine::Vector2 point);

private:
    float FollowTouch(const Engine::Touch& touch);
    float FollowMouse(const Pointer& pointer);
};

} // namespace Game::UI::Hud
