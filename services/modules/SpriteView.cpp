/*
 * Carries a sprite through two chained tweens: the end of the intro starts the move, and the end
 * of the move raises ON_MOVE_COMPLETE. The final point waits in _endPosition between the two.
 * Positions go through PlaceAt and MoveTo, which work on the anchored position when there is a
 * rect and on the local position otherwise.
 */
#include "services/modules/SpriteView.h"

#include "data/config/ConstConfig.h"
#include "data/tables/progression/AwardType.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "services/modules/EnableRefMesh.h"

namespace Game::Level::Interface {

void SpriteView::DoIntroAnimation(Engine::Vector3 introEnd, Engine::Vector3 target, Engine::Vector3 start) {
    if (_vfx) _vfx->Stop();
    _endPosition = target;
    PlaceAt(start);
    // The completion callback goes back to the sprite through this Ref and does nothing when Get
    // gives null.
    Engine::Ref<SpriteView> self(this);
    MoveTo(introEnd, _introDuration).SetEase(Engine::Ease::OutSine).OnComplete([self] {
        if (SpriteView* sprite = self.Get()) sprite->DoMoveAnimation();
    });
    // Growth takes half the intro: 0.75 s * 0.5 = 0.375 s to reach 2.5.
    Engine::Tweens::DOScale(transform(), _maxScale, _introDuration * _scaleDurationKoef)
        .SetEase(Engine::Ease::OutBack);
}

void SpriteView::DoMoveAnimation() {
    Engine::Ref<SpriteView> self(this);
    MoveTo(_endPosition, _moveDuration).SetEase(Engine::Ease::OutCubic).OnComplete([self] {
        if (SpriteView* sprite = self.Get()) sprite->OnMoveEnd();
    });
    Engine::Tweens::DOScale(transform(), 1.0f, _moveDuration * _scaleDurationKoef).SetEase(Engine::Ease::OutCirc);
    // Fires 0.55 s into the 0.75 s move, so the effect and the icon event come 0.2 s before
    // OnMoveEnd.
    Engine::Tweens::DelayedCall(_iconPunchDelay, [self] {
        if (SpriteView* sprite = self.Get()) sprite->OnMoveEndVfx();
    }).SetTarget(Engine::Tweens::TargetOf(transform()));
}

void SpriteView::OnMoveEndVfx() {
    if (_vfx) _vfx->Play();
    const auto kind = GetComponent<EnableRefMesh>();
    const auto type = static_cast<Config::AwardType>(kind ? kind->type : 0);
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_DateMesageIconTween, type);
}

void SpriteView::OnMoveEnd() {
    ON_MOVE_COMPLETE.Invoke(this);
}

Engine::Vector3 SpriteView::LayerPosition() const {
    if (!_rectTransform) return transform().localPosition();
    const Engine::Vector2 at = _rectTransform->anchoredPosition;
    return {at.x, at.y, 0.0f};
}

void SpriteView::PlaceAt(Engine::Vector3 layerPoint) {
    transform().SetLocalPosition(layerPoint);
    if (!_rectTransform) return;
    // With both anchors at the parent's bottom-left corner, the anchored position is measured from
    // there, as layer points are.
    _rectTransform->anchorMin = {0.0f, 0.0f};
    _rectTransform->anchorMax = {0.0f, 0.0f};
    _rectTransform->anchoredPosition = {layerPoint.x, layerPoint.y};
}

Engine::TweenHandle SpriteView::MoveTo(Engine::Vector3 layerPoint, float duration) {
    if (_rectTransform)
        return Engine::Tweens::DOAnchorPos(*_rectTransform, {layerPoint.x, layerPoint.y}, duration);
    return Engine::Tweens::DOLocalMove(transform(), layerPoint, duration);
}

} // namespace Game::Level::Interface
