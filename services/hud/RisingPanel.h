#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI::Hud {

// A window's panel that rises from one screen height below to its place while its parent's
// canvas group fades in, and sinks back fading out when the window closes (the courier's offer,
// the gift offers). The animation is kept in the window's `tween`, tied to `owner`.
class RisingPanel {
public:
    static void Rise(Engine::SequenceHandle& tween, Engine::RectTransform* panel,
                     const Engine::SceneObject& owner, float seconds);
    // Runs `onSunk` at the end (at once when there is no panel).
    static void Sink(Engine::SequenceHandle& tween, Engine::RectTransform* panel,
                     const Engine::SceneObject& owner, float seconds, std::function<void()> onSunk);
    // Hidden mid-animation: the panel rests in place, fully shown, for the next opening.
    static void Rest(Engine::SequenceHandle& tween, Engine::RectTransform* panel);
};

} // namespace Game::UI::Hud
