#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The VIP offer window's view: close, pay 3 pearls, an advert or a share. The pearl price is set
// in the layout; only its colour follows the purse (white when it can be paid, else red). It
// opens and closes without animation.
class VipHubView : public BaseHud {
public:
    static constexpr int PearlPrice = 3;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _buyByGemButton;
    Engine::Ref<Engine::Button> _playAdsButton;
    Engine::Ref<Engine::Button> _playShareButton;
    Engine::Ref<Engine::Text> _payGemNumTest;
    PanelType _panelType = PanelType::None;

    void OnGameView(const Game::Domain::GameModel& model);
    // No closing animation: the callback runs at once.
    void TweenOffClick(const std::function<void()>& onClosed);

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
