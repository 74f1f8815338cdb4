#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

// The opening and closing of a window of three canvas groups (the shop, the cash exchange):
// the backdrop (group 0) fades in over 0.5 s while, from 0.2 s, group 1 slides in from 200
// units left and group 2 from 200 units right as they fade in (0.5 s, OutExpo). Closing fades
// all three out from 0 s, group 1 sliding right and group 2 left, then runs the completion and
// shows every group at rest again for the next opening. Groups past the third are left alone.
class SidePanelsTween {
public:
    static constexpr float Seconds = 0.5f;
    static constexpr float SideDelay = 0.2f;
    static constexpr float SideOffset = 200.0f;

    // Starts the opening in `tween` (the running animation is killed) and returns it.
    static Engine::SequenceHandle Open(Engine::SequenceHandle& tween,
                                       const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                       std::vector<Engine::Vector2>& rest, const Engine::SceneObject& owner);
    static void Close(Engine::SequenceHandle& tween,
                      const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                      std::vector<Engine::Vector2>& rest, const Engine::SceneObject& owner,
                      std::function<void()> onClosed);
};

} // namespace Game::UI::Hud
