/*
 * A coroutine started on enabling switches the animator on and off; disabling stops it, and the
 * next enabling begins again from the rest pose.
 */
#include "services/behaviours/activeiconTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

void activeiconTween::OnEnable() {
    if (!_animator) _animator = GetComponentInChildren<Engine::Animator>();
    Rest();
    if (_animator) _loop = StartCoroutine(Loop());
}

void activeiconTween::OnDisable() {
    if (_loop) StopCoroutine(_loop);
    // Clears the handle, so a later OnDisable does not stop an old coroutine.
    _loop = {};
}

void activeiconTween::Rest() {
    if (!_animator) return;
    Engine::Transform& icon = _animator->transform();
    icon.SetLocalScale(Engine::Vector3::one());
    icon.SetLocalPosition(Engine::Vector3::zero());
}

Engine::Coroutine activeiconTween::Loop() {
    while (gameObject().activeInHierarchy() && _animator) {
        _animator->SetEnabled(true);
        co_await Engine::WaitForSeconds(PlaySeconds);
        // The animator may have gone during the wait, so it is checked again before use.
        if (!_animator) co_return;
        // Switched off before Rest, so that the animation does not write over the rest pose.
        _animator->SetEnabled(false);
        Rest();
        co_await Engine::WaitForSeconds(_times);
    }
}

} // namespace Game::Behaviours
