#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::UI::Hud {

// The advert cash award pop-up: the sum offered, an advert button and a close button. Its panel
// slides up from below the screen when it opens and back down when it closes.
class VPopUpAwardHubView : public BaseHud {
public:
    static constexpr float SlideSeconds = 0.4f;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _playAdsButton;
    Engine::Ref<Engine::Text> _payGemNumTest;
    Engine::Ref<Engine::RectTransform> _content;
    PanelType _panelType = PanelType::None;

    void OnPlayShowClick(std::function<void()> done = {});
    void OnPlayCloseClick(std::function<void()> done);

    void OnEnable() override { OnPlayShowClick(); }
    void OnDisable() override;

private:
    void Slide(float fromY, float toY, std::function<void()> done);

    Engine::TweenHandle _slide;
};

} // namespace Game::UI::Hud
