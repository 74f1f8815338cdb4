#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

// One step of a window's opening or closing animation over its canvas groups: the group jumps
// to `fromAlpha` and fades to `toAlpha`; with a slide, its panel (the group's RectTransform)
// jumps `slide` units up (negative: down; `sideways`: right, negative left) from its resting
// position and moves back to rest meanwhile. Inserted into `sequence` at `at` seconds.
struct GroupFadeSlide {
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    float slide = 0.0f;
    float at = 0.0f;
    float seconds = 0.5f;
    std::optional<Engine::Ease> ease; // none: the tweens' own ease
    bool sideways = false;
    bool easeFade = true; // false: `ease` shapes only the slide; the fade keeps the tweens' own

    void InsertInto(Engine::SequenceHandle& sequence, Engine::CanvasGroup& group, Engine::Vector2 rest) const;

    // Each group's resting anchored position (zero for a group without a RectTransform).
    static std::vector<Engine::Vector2>
    RestPositions(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups);
    // Puts every group's panel back at rest.
    static void PlaceAtRest(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                            const std::vector<Engine::Vector2>& rest);
    // A window's animation begins: the running one (`tween`) is killed, every panel is put back
    // at rest (the rest positions are taken the first time) and a new sequence tied to `owner`
    // is kept in `tween` and returned.
    static Engine::SequenceHandle Restart(Engine::SequenceHandle& tween,
                                          const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                          std::vector<Engine::Vector2>& rest,
                                          const Engine::SceneObject& owner);
    // Every group fully shown, its panel at rest: how a window waits for its next opening.
    static void ShowAtRest(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                           const std::vector<Engine::Vector2>& rest);
};

} // namespace Game::UI::Hud
