#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "services/hud/RoomSlotView.h"

namespace Game::UI::Hud {

// The room-upgrade window's view: the room's new level and the decoration slots of the layout,
// in order. Its three canvas groups animate: opening, the background fades in over 1 s and,
// from 0.2 s, the upper panel slides in from 200 units above and the lower one from 200 below
// (0.5 s each); closing, the background fades out over 1 s while the panels fade out over 0.5 s
// moving in from the other side, then the window's callback runs.
class RoomUpgradeHudView : public BaseHud {
public:
    static constexpr std::string_view _lvlWord = "等级 ";
    static constexpr float BackgroundSeconds = 1.0f;
    static constexpr float PanelSeconds = 0.5f;
    static constexpr float PanelsDelay = 0.2f;
    static constexpr float SlideDistance = 200.0f;

    Engine::Ref<Engine::Text> _lvlText;
    std::vector<Engine::Ref<RoomSlotView>> _roomSlotViews;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    // Shows the level as the player counts it (the first upgrade is level 2).
    void SetLvl(int level);
    void TweenOnClick();
    void TweenOffClick(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Vector2> _rest;
    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
