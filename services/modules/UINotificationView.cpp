/*
 * Lays out a pooled notice, places it in its parent's rectangle and runs two tweens side by side:
 * a short scale-in and a longer rise. The end of the rise raises ON_REMOVE, which tells the owner
 * to take the notice back. Tweens are stopped both on a new start and on disable, so one showing
 * doesn't move the next.
 */
#include "services/modules/UINotificationView.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::Level::Interface {

void UINotificationView::Initialize(Engine::Vector3 startPoint, const std::string& message, int lvl) {
    StopTweens();
    ShowLayout(message, lvl);
    transform().SetLocalScale(Engine::Vector3::one() * _initialScale);
    // Must come before StartRise, which reads the position set here as the start of the rise.
    PlaceAt(startPoint);
    StartRise();
    // OutQuad has no amplitude; _amplitudeScaleIn is kept for eases that overshoot.
    Engine::Tweens::DOScale(transform(), 1.0f, _duartionScale).SetEase(Engine::Ease::OutQuad);
}

void UINotificationView::ShowLayout(const std::string& message, int lvl) {
    // Level 5 shows Bg with the message and "5"; level 0 shows NoStarBg with the message alone.
    const bool withLevel = lvl != 0;
    if (Bg) Bg->SetActive(withLevel);
    if (NoStarBg) NoStarBg->SetActive(!withLevel);
    if (withLevel) {
        if (_text) _text->text = message;
        if (_lvlText) _lvlText->text = std::to_string(lvl);
    } else if (_noStarText) {
        _noStarText->text = message;
    }
}

// The viewport point becomes a point of the parent's rectangle (the notices' layer covers the
// screen), so the notice shows over the place whatever the screen size.
void UINotificationView::PlaceAt(Engine::Vector3 viewportPoint) {
    transform().SetLocalPosition(viewportPoint);
    if (!_rectTransform) return;
    Engine::Vector2 size{1.0f, 1.0f};
    if (const Engine::Ref<Engine::Transform> parent = transform().parent())
        if (auto parentRect = parent->GetComponent<Engine::RectTransform>()) size = parentRect->rect().size();
    _rectTransform->anchorMin = {0.0f, 0.0f};
    _rectTransform->anchorMax = {0.0f, 0.0f};
    // In a parent of 1080 by 1920, viewport point (0.5, 0.25) lands at (540, 480).
    _rectTransform->anchoredPosition = {viewportPoint.x * size.x, viewportPoint.y * size.y};
}

void UINotificationView::StartRise() {
    // The height is drawn anew for each showing: from y 480, a draw of 120 ends at 600.
    const float rise = Engine::Random::Range(_minRise, _maxRise);
    Engine::Ref<UINotificationView> self(this);
    auto onRisen = [self] {
        if (UINotificationView* view = self.Get()) view->FireRemove();
    };
    if (_rectTransform) {
        const Engine::Vector2 start = _rectTransform->anchoredPosition;
        Engine::Tweens::DOAnchorPos(*_rectTransform, {start.x, start.y + rise}, _duartionMove)
            .SetEase(Engine::Ease::OutQuart)
            .OnComplete(onRisen);
        return;
    }
    Engine::Vector3 end = transform().localPosition();
    end.y += rise;
    Engine::Tweens::DOLocalMove(transform(), end, _duartionMove).SetEase(Engine::Ease::OutQuart).OnComplete(onRisen);
}

void UINotificationView::FireRemove() {
    ON_REMOVE.Invoke(this);
}

void UINotificationView::OnDisable() {
    StopTweens();
}

void UINotificationView::StopTweens() {
    // The scale tween, and the move when there is no rect, run on the transform, while the
    // anchored move runs on the rect, so both targets have to be killed.
    Engine::Tweens::Kill(transform());
    if (_rectTransform) Engine::Tweens::Kill(*_rectTransform);
}

} // namespace Game::Level::Interface
