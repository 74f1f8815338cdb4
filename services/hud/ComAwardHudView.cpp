#include "services/hud/ComAwardHudView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game::UI::Hud {

void ComAwardHudView::OnEnable() {
    if (_sureButton) {
        Engine::Ref<Engine::Button> button = _sureButton;
        button->gameObject().SetActive(false);
        _sureShow = Engine::Tweens::DelayedCall(SureButtonDelay, [button] {
            if (button) button->gameObject().SetActive(true);
        });
        _sureShow.SetTarget(Engine::Tweens::TargetOf(*this));
    }
    if (Engine::CanvasGroup* group = FirstGroup()) {
        const float alpha = group->alpha;
        group->alpha = 0.0f;
        _fadeIn = Engine::Tweens::DOFade(*group, alpha, FadeSeconds);
    }
}

void ComAwardHudView::OnDisable() {
    // A window closed and opened again starts its delays anew; a fade cut short rests at its end.
    _sureShow.Kill();
    _fadeIn.Kill(true);
}

} // namespace Game::UI::Hud
