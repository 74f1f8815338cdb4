#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The courier offer window's view: close, pay pearls (the price written in decimal, white when
// the purse covers it, else red), an advert or a share. Its panel (_bgImg) slides up from one
// screen height below while its parent's canvas group fades in (0.5 s), and back down fading
// out when it closes.
class RunBrotherHudView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _buyByGemButton;
    Engine::Ref<Engine::Button> _playAdsButton;
    Engine::Ref<Engine::Button> _playShareButton;
    Engine::Ref<Engine::Text> _payGemNumTest;
    Engine::Ref<Engine::RectTransform> _bgImg;
    PanelType _panelType = PanelType::None;

    void OnGameView(const Game::Domain::GameModel& model, int price);
    void TweenOnClick();
    // Slides and fades out, then runs the callback.
    void TweenOffClick(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
