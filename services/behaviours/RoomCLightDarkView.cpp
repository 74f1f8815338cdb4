/*
 * Enabling stops the effect and schedules its start; disabling cancels both.
 */
#include "services/behaviours/RoomCLightDarkView.h"

#include "engine/tween/Tweens.h"

namespace Game::Behaviours {

void RoomCLightDarkView::OnEnable() {
    if (!sleepVfx) return;
    sleepVfx->Stop();
    _delay = Engine::Tweens::DelayedCall(DelaySeconds, [this] {
        if (sleepVfx) sleepVfx->Play();
    });
    _delay.SetTarget(Engine::Tweens::TargetOf(*this));
}

void RoomCLightDarkView::OnDisable() {
    // Without this, an object disabled within the delay would have its effect start afterwards.
    _delay.Kill();
    if (sleepVfx) sleepVfx->Stop();
}

} // namespace Game::Behaviours
