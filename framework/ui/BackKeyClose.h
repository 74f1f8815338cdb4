#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Game::UI {

// Marks a window's close button as the one the phone's back key presses: while the window is
// shown, the back key closes it the way a tap on the button does, instead of asking to quit.
// Of several shown windows, the one shown last takes the key (the window on top).
class BackKeyClose : public Engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The close button the back key presses now: the most recently shown marked button that
    // can be pressed (null when none).
    static Engine::Ref<Engine::Button> Current();
    // Presses that button; false when there is none.
    static bool PressCurrent();

    // Names the component "BackKeyClose" for scenes and templates (every window family's
    // registration calls it, so any of them loads windows that carry it).
    static void Register();
};

} // namespace Game::UI
