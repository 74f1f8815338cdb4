#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "services/hud/AwardItemPool.h"
#include "services/hud/ComAwardItemView.h"

namespace Game::UI::Hud {

// The award window's view: the rewards' container and hidden item template, the confirm
// button and the panels. When it opens the confirm button is hidden for 1.5 s (so a reward
// cannot be waved away before it was seen) and the first panel fades in over 0.5 s.
class ComAwardHudView : public BaseHud {
public:
    static constexpr float SureButtonDelay = 1.5f;
    static constexpr float FadeSeconds = 0.5f;

    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<ComAwardItemView> _awardItem;
    Engine::Ref<Engine::Button> _sureButton;
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
    AwardItemPool items; // the copies of _awardItem the openings fill

    Engine::CanvasGroup* FirstGroup() const {
        return canvasGroups.empty() ? nullptr : canvasGroups.front().Get();
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenHandle _sureShow;
    Engine::TweenHandle _fadeIn;
};

} // namespace Game::UI::Hud
