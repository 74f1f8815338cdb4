/*
 * Builds a three-group window's opening and closing by inserting one GroupFadeSlide per group into
 * the caller's sequence. It holds no state of its own: the caller keeps the handle, the groups and
 * the resting positions, which are matched by index. Both directions call Restart before inserting
 * anything.
 */
#include "services/hud/SidePanelsTween.h"

#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

namespace {
constexpr std::size_t kGroups = 3;
}

Engine::SequenceHandle SidePanelsTween::Open(Engine::SequenceHandle& tween,
                                             const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                             std::vector<Engine::Vector2>& rest,
                                             const Engine::SceneObject& owner) {
    GroupFadeSlide::Restart(tween, groups, rest, owner);
    for (std::size_t i = 0; i < groups.size() && i < kGroups; ++i) {
        if (!groups[i]) continue;
        // The backdrop gets no offset, delay or ease. Group 1 gets -200 and group 2 gets +200,
        // both running from 0.2 s to 0.7 s.
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, Seconds, std::nullopt}
                   : GroupFadeSlide{0.0f,      1.0f,    i == 1 ? -SideOffset : SideOffset,
                                    SideDelay, Seconds, Engine::Ease::OutExpo,
                                    true};
        step.InsertInto(tween, *groups[i], rest[i]);
    }
    return tween;
}

void SidePanelsTween::Close(Engine::SequenceHandle& tween,
                            const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                            std::vector<Engine::Vector2>& rest, const Engine::SceneObject& owner,
                            std::function<void()> onClosed) {
    GroupFadeSlide::Restart(tween, groups, rest, owner);
    for (std::size_t i = 0; i < groups.size() && i < kGroups; ++i) {
        if (!groups[i]) continue;
        // The signs are the reverse of Open's: group 1 came from -200 and leaves towards +200.
        const float slide = i == 0 ? 0.0f : i == 1 ? SideOffset : -SideOffset;
        const GroupFadeSlide step{groups[i]->alpha, 0.0f, slide, 0.0f, Seconds, Engine::Ease::OutExpo, true};
        step.InsertInto(tween, *groups[i], rest[i]);
    }
    // The groups are read when the animation ends: the window's own, which outlive it.
    tween.OnComplete([&groups, &rest, onClosed = std::move(onClosed)] {
        // An empty callback is allowed. It runs before the groups are shown again, so the window
        // can hide first.
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(groups, rest);
    });
}

} // namespace Game::UI::Hud
