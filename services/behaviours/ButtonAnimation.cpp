/*
 * Gives a button its press feel: pointer down plays the sound and haptic and shrinks or grows the
 * transform to _toScaleIn, pointer up brings it back to 1, and both first ask IsInteractable,
 * which relies on the button cached in Awake.
 */
#include "services/behaviours/ButtonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundLoaderManager.h"

namespace Game::Behaviours {

void ButtonAnimation::Awake() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    _buttonCached = GetComponent<Engine::Button>();
}

bool ButtonAnimation::IsInteractable() const {
    if (_buttonCached) return _buttonCached->IsInteractable();
    // Without a Button component, the object reacts only if it is not set to depend on one.
    return !_depensOnInteactability;
}

void ButtonAnimation::OnPointerDown(const Engine::PointerEventData&) {
    if (!IsInteractable()) return;
    if (auto sound = SoundLoaderManager::Instance()) {
        sound->AddFxSound(PressSound, false);
        sound->AddHapticVoulme(PressSound, false);
    }
    // The running tween is stopped first, so a quick press and release don't leave two tweens
    // driving the same scale.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::DOScale(transform(), _toScaleIn, _animationDurationIn)
        .SetEase(Engine::Ease::InOutQuad)
        .SetTarget(Engine::Tweens::TargetOf(transform()));
}

void ButtonAnimation::OnPointerUp(const Engine::PointerEventData&) {
    if (!IsInteractable()) return;
    Engine::Tweens::Kill(transform());
    Engine::Tweens::DOScale(transform(), 1.0f, _animationDurationOut)
        .SetEase(Engine::Ease::OutBack)
        .SetTarget(Engine::Tweens::TargetOf(transform()));
}

} // namespace Game::Behaviours
