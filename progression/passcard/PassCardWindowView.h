#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/passcard/PassCardItemView.h"
#include "progression/passcard/PassCardTrack.h"
#include "services/hud/DateMesageitem.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct PassCardStorage;
}

namespace Game::UI::Hud {

// What both pass-card windows show: the track captions, the header's progress toward the next
// level, the list of level rows (copies of `_cardItem` in `_content`) with the progress marker
// between the next level and the current one, the window's own top bar and the level-up button.
// It opens with its groups: group 0 fades in over 1 s; from 0.2 s the others fade in over 0.5 s
// while group 2 slides in from 200 units below and the rest from 200 above (OutExpo); closing
// plays the reverse in 1 s and then hands over to the caller.
class PassCardWindowView : public BaseHud {
public:
    static constexpr float BackdropSeconds = 1.0f;
    static constexpr float PanelSeconds = 0.5f;
    static constexpr float PanelsDelay = 0.2f;
    static constexpr float Slide = 200.0f;

    Engine::Ref<Engine::Text> _freeImgName;
    Engine::Ref<Engine::Text> _hifhImgName;
    Engine::Ref<Engine::Text> _lvltext;
    Engine::Ref<Engine::Image> _highProgress;
    Engine::Ref<Engine::Text> _highProgressText;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<PassCardItemView> _cardItem;
    Engine::Ref<Engine::GameObject> _progressLock;
    Engine::Ref<DateMesageitem> _dateMesageitem;
    Engine::Ref<Engine::Button> _buyUpButton;
    std::vector<PassCardLevel> Configs;
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    // The window's top bar for the hotel's level: its level cap and star target, then
    // "DateMesage" so it redraws.
    void UpdateMaxProgress(const GameManager& manager, int level);
    // The captions of the two tracks.
    void DrawTrackNames();
    // The header from the record: the fill and "{points}/{price}" toward the next level, the next
    // level's number ("Max" at the last level); the level-up button can be pressed only below the
    // last level.
    void RefGameViewLv(const PassCardTrack& track, const Game::Config::PassCardStorage& card);
    // The closing animation; `onClosed` runs at its end, then every group is shown again.
    void TweenOffClick(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenOnClick();

    Engine::SequenceHandle _tween;
    std::vector<Engine::Vector2> _rest;
};

} // namespace Game::UI::Hud
