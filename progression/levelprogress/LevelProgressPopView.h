#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/levelprogress/LevelProgressPopItemView.h"
#include "services/hud/DateMesageitem.h"

namespace Game::UI::Hud {

// The track pop-up's view: its top bar, the fund's name and the High and the Special item. It
// opens with its five groups fading in (the four panels also slide in from 200 units above or
// below over 0.5 s, OutExpo) and closes the other way (the first panel stays as it is).
class LevelProgressPopView : public BaseHud {
public:
    Engine::Ref<DateMesageitem> _dateMsgitem;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _topicNameText;
    Engine::Ref<LevelProgressPopItemView> _itemgaoji;   // the High track
    Engine::Ref<LevelProgressPopItemView> _itemzhuanye; // the Special track
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    // The closing animation; `closed` runs at its end, before every group is shown again.
    void TweenOffClick(std::function<void()> closed);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle _tween;
    std::vector<Engine::Vector2> _rest;
};

} // namespace Game::UI::Hud
