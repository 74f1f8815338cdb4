#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "services/hud/DateMesageitem.h"

namespace Game::UI::Hud {

// The sign-in calendar's view: its top bar, the week's seven days (children of the day
// container), the cycle's boxes (children 1 on of the box container; child 0 is the counter:
// its child 2 shows the count), the cycle's fill, the countdown to midnight and the buttons.
// It opens with its groups: the backdrop fades in over 1 s, from 0.2 s the upper panel slides in
// from 200 units above and the others from 200 below (0.5 s, OutExpo); it closes at once. While
// it shows, a fly-in's end ("Event_ListenCashTwen" "all") runs its pending close.
class SignInHudView : public BaseHud {
public:
    static constexpr int GuideStep = 14;
    static constexpr float GuideDelay = 0.7f;

    Engine::Ref<DateMesageitem> _dateMesageitem;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::Button> _videoButton;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Transform> _itemContainer;
    Engine::Ref<Engine::Transform> _boxContainer;
    PanelType panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    int today = 0; // index of today's day among the week's
    std::function<void()> pendingClose;

    // The counter of the cycle: the count and the fill (count / the last box's days).
    void DrawCounter(int count, int lastBoxDay);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle _tween;
    Engine::TweenHandle _guide;
    std::vector<Engine::Vector2> _rest;
};

} // namespace Game::UI::Hud
