#include "progression/activity/GiftOfferView.h"

#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

namespace {
Engine::CanvasGroup* ParentGroup(Engine::RectTransform& panel) {
    Engine::Transform* parent = panel.transform().parent().Get();
    return parent ? parent->gameObject().GetComponent<Engine::CanvasGroup>().Get() : nullptr;
}

float Below() {
    return -static_cast<float>(Engine::Screen::height);
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
} // namespace

void GiftOfferView::RefBuyPrice(bool takenDirectly, int watched, int needed) {
    SetShown(_buyButton, takenDirectly);
    SetShown(_buyAdvButton, !takenDirectly);
    if (_loadingItem) _loadingItem->SetActive(needed == 0);
    if (!takenDirectly && _advPriceText)
        _advPriceText->text = std::to_string(watched) + "/" + std::to_string(needed);
}

void GiftOfferView::RefTimes(const std::string& text) {
    if (_timesText) _timesText->text = text;
}

Engine::Transform* GiftOfferView::AwardItem(int index) const {
    if (!_awardbg || index < 0 || index >= _awardbg->childCount()) return nullptr;
    return &_awardbg->GetChild(index);
}

void GiftOfferView::SetAwardItem(int index, bool shown, const std::string& text) {
    Engine::Transform* item = AwardItem(index);
    if (item == nullptr) return;
    item->gameObject().SetActive(shown);
    if (text.empty()) return;
    for (int i = 0; i < item->childCount(); ++i) {
        if (auto label = item->GetChild(i).gameObject().GetComponent<Engine::Text>()) {
            label->text = text;
            return;
        }
    }
}

Engine::SequenceHandle GiftOfferView::NewSequence() {
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    _tween.SetTarget(Engine::Tweens::TargetOf(*this));
    return _tween;
}

void GiftOfferView::OnEnable() {
    if (_priceText) _priceText->text.clear();
    if (_advPriceText) _advPriceText->text.clear();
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

void GiftOfferView::TweenOff(std::function<void()> onClosed) {
    Engine::RectTransform* panel = _bgImg.Get();
    if (!panel) {
        if (onClosed) onClosed();
        return;
    }
    Engine::SequenceHandle sequence = NewSequence();
    sequence.Join(Engine::Tweens::DOAnchorPos(*panel, {0.0f, Below()}, TweenSeconds));
    if (Engine::CanvasGroup* group = ParentGroup(*panel))
        sequence.Join(Engine::Tweens::DOFade(*group, 0.0f, TweenSeconds));
    sequence.OnComplete([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

void GiftOfferView::OnDisable() {
    // Hidden mid-animation (a grant hides the surprise gift at once): it rests in place for its
    // next opening.
    _tween.Kill();
    if (Engine::RectTransform* panel = _bgImg.Get()) {
        panel->anchoredPosition = {0.0f, 0.0f};
        if (Engine::CanvasGroup* group = ParentGroup(*panel)) group->alpha = 1.0f;
    }
}

} // namespace Game::UI::Hud
