#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Game::UI::Hud {

// The windows' shared opening and closing animation: a canvas group fades from or to alpha 0
// while its panel slides 200 units (ease OutExpo, 0.5 s). Opening ends exactly at alpha 1 and
// the panel's resting position; closing ends at alpha 0, 200 units up, then runs its completion
// (the window hides itself there). A new animation of the same panel replaces a running one.
class PanelTween {
public:
    static constexpr float Duration = 0.5f;
    static constexpr float SlideDistance = 200.0f;

    static Engine::SequenceHandle PlayOpen(const Engine::Ref<Engine::CanvasGroup>& group,
                                           const Engine::Ref<Engine::RectTransform>& panel,
                                           Engine::Vector2 restPosition);
    static Engine::SequenceHandle PlayClose(const Engine::Ref<Engine::CanvasGroup>& group,
                                            const Engine::Ref<Engine::RectTransform>& panel,
                                            Engine::Vector2 restPosition, std::function<void()> onClosed);
};

} // namespace Game::UI::Hud
