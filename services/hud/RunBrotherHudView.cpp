#include "services/hud/RunBrotherHudView.h"

#include <string>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "services/hud/PearlPriceColour.h"

namespace Game::UI::Hud {

namespace {
Engine::CanvasGroup* ParentGroup(Engine::RectTransform& panel) {
    Engine::Transform* parent = panel.transform().parent().Get();
    return parent ? parent->gameObject().GetComponent<Engine::CanvasGroup>().Get() : nullptr;
}

float Below() {
    return -static_cast<float>(Engine::Screen::height);
}
} // namespace

void RunBrotherHudView::OnGameView(const Game::Domain::GameModel& model, int price) {
    if (!_payGemNumTest) return;
    _payGemNumTest->color = PearlPriceColour(model.Pearl(), price);
    _payGemNumTest->text = std::to_string(price);
}

Engine::SequenceHandle RunBrotherHudView::NewSequence() {
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    _tween.SetTarget(Engine::Tweens::TargetOf(*this));
    return _tween;
}

void RunBrotherHudView::TweenOnClick() {
    Engine::RectTransform* panel = _bgImg.Get();
    if (!panel) return;
    Engine::SequenceHandle sequence = NewSequence();
    panel->anchoredPosition = {0.0f, Below()};
    sequence.Join(Engine::Tweens::DOAnchorPos(*panel, {0.0f, 0.0f}, TweenSeconds));
    if (Engine::CanvasGroup* group = ParentGroup(*panel)) {
        group->alpha = 0.0f;
        sequence.Join(Engine::Tweens::DOFade(*group, 1.0f, TweenSeconds));
    }
}

void RunBrotherHudView::TweenOffClick(std::function<void()> onClosed) {
    Engine::RectTransform* panel = _bgImg.Get();
    if (!panel) {
        if (onClosed) onClosed();
        return;
    }
    Engine::SequenceHandle sequence = NewSequence();
    sequence.Join(Engine::Tweens::DOAnchorPos(*panel, {0.0f, Below()}, TweenSeconds));
    if (Engine::CanvasGroup* group = ParentGroup(*panel)) sequence.Join(Engine::Tweens::DOFade(*group, 0.0f, TweenSeconds));
    sequence.OnComplete([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

void RunBrotherHudView::OnEnable() {
    TweenOnClick();
}

void RunBrotherHudView::OnDisable() {
    // Hidden mid-animation: it rests in place for its next opening.
    _tween.Kill();
    if (Engine::RectTransform* panel = _bgImg.Get()) {
        panel->anchoredPosition = {0.0f, 0.0f};
        if (Engine::CanvasGroup* group = ParentGroup(*panel)) group->alpha = 1.0f;
    }
}

} // namespace Game::UI::Hud
