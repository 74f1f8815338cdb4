/*
 * Draws what the gift windows share, namely the buttons, advert count, countdown and reward items,
 * and leaves the panel's motion to RisingPanel. Widgets are checked before they are drawn to, so a
 * layout may leave some out. Opening, closing and resting all use the one `_tween` handle.
 */
#include "progression/activity/GiftOfferView.h"

#include "services/hud/RisingPanel.h"

namespace Game::UI::Hud {

namespace {
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
} // namespace

// An advert pack with 1 of 3 watched shows the advert button and "1/3". For a pack taken at once
// the count text is left as it was.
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

// Only the first child with a Text component gets the text. An empty text still sets the
// visibility but keeps the label's present words.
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

void GiftOfferView::OnEnable() {
    if (_priceText) _priceText->text.clear();
    if (_advPriceText) _advPriceText->text.clear();
    RisingPanel::Rise(_tween, _bgImg.Get(), *this, TweenSeconds);
}

void GiftOfferView::TweenOff(std::function<void()> onClosed) {
    RisingPanel::Sink(_tween, _bgImg.Get(), *this, TweenSeconds, std::move(onClosed));
}

void GiftOfferView::OnDisable() {
    // Hidden mid-animation (a grant hides the surprise gift at once): it rests in place for its
    // next opening.
    RisingPanel::Rest(_tween, _bgImg.Get());
}

} // namespace Game::UI::Hud
