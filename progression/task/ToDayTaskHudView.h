#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/task/ToDayTaskBarView.h"
#include "progression/task/ToDayTaskItemView.h"
#include "services/hud/DateMesageitem.h"

namespace Game::UI::Hud {

// The daily tasks window's view: its top bar, the rows (copies of the hidden row template in the
// row container), the countdown to the renewal, and the chest of the day (its button, the count of
// tasks claimed, its reward and fill). It opens and closes with its six groups: the backdrop
// fades over 1 s, the upper panel slides from (opening) or towards (closing) 200 units above and
// the others below (0.5 s, OutExpo, from 0.2 s when opening); no close is taken meanwhile.
class ToDayTaskHudView : public BaseHud {
public:
    Engine::Ref<DateMesageitem> _dateMesageitem;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<ToDayTaskItemView> _item;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Button> _chestButton;
    Engine::Ref<Engine::Text> _chestButtonText;
    Engine::Ref<ToDayTaskBarView> _bar;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Text> _chestAwardText;
    Engine::Ref<Engine::Image> _chestImage; // where the chest's reward flies from
    Engine::Ref<Engine::Image> _fillImage;
    PanelType panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    bool isTwenIng = false;

    void TweenOnClick();
    // The closing animation; the callback runs at its end (the window hides there).
    void TweenOffClick(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle _tween;
    std::vector<Engine::Vector2> _rest;
};

} // namespace Game::UI::Hud
