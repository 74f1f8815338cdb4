/*
 * Draws the pass card's header and swaps its main and help panels by scaling them.
 * RefGameViewClick takes the high track's state from the record, while both panel buttons go
 * through Turn, which owns the single `_hint` sequence. Button bindings last from OnEnable to
 * OnDisable.
 */
#include "progression/passcard/PassCardHudView.h"

#include "data/model/PassCardStorage.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/WidgetBinding.h"

namespace Game::UI::Hud {

void PassCardHudView::RefGameViewClick(const PassCardTrack& track, const Game::Config::PassCardStorage& card) {
    DrawTrackNames();
    if (_freeUnLock) _freeUnLock->SetActive(true);
    if (_highUnLock) _highUnLock->SetActive(card.isGetHigh);
    if (_buyHighButton) _buyHighButton->gameObject().SetActive(!card.isGetHigh);
    RefGameViewLv(track, card);
}

void PassCardHudView::ShowMainPanel() {
    if (!_bgImg || !_innotationImg) return;
    // Only the case of both panels standing open is corrected, by folding the help. With the main
    // panel at 0 and the help at 1, the window was left on its help and stays there.
    if (_bgImg->transform().localScale().x == 1.0f && _innotationImg->transform().localScale().x == 1.0f)
        _innotationImg->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
}

void PassCardHudView::Turn(const Engine::Ref<Engine::RectTransform>& fold,
                           const Engine::Ref<Engine::RectTransform>& unfold) {
    if (!fold || !unfold) return;
    // An earlier turn is stopped first, otherwise a quick second press would leave two sequences
    // driving the same scales in opposite directions.
    _hint.Kill();
    _hint = Engine::Tweens::NewSequence();
    _hint.Append(Engine::Tweens::DOScale(fold->transform(), v3_close, tweenTime))
        .Append(Engine::Tweens::DOScale(unfold->transform(), Engine::Vector3::one(), tweenTime))
        .SetTarget(Engine::Tweens::TargetOf(*this));
}

void PassCardHudView::HintClick() {
    Turn(_bgImg, _innotationImg);
}

void PassCardHudView::BackHintClick() {
    Turn(_innotationImg, _bgImg);
}

void PassCardHudView::OnEnable() {
    PassCardWindowView::OnEnable();
    BindClick(_hintButton1, true, this, &PassCardHudView::HintClick);
    BindClick(_backHintButton, true, this, &PassCardHudView::BackHintClick);
}

void PassCardHudView::OnDisable() {
    PassCardWindowView::OnDisable();
    BindClick(_hintButton1, false, this, &PassCardHudView::HintClick);
    BindClick(_backHintButton, false, this, &PassCardHudView::BackHintClick);
    _hint.Kill();
}

} // namespace Game::UI::Hud
