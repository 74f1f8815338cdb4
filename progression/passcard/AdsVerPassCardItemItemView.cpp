/*
 * Draws one reward of the advert pass card and decides whether it can be pressed. The track's
 * reward state gives the first answer; an item with an arrow, past level 1, also needs the high
 * reward of the level before it. The result drives the buttons, the high-track lock and _claimable
 * together. A press on the advert button raises ON_ITEM_CLICK only after the advert reports that
 * it was watched.
 */
#include "progression/passcard/AdsVerPassCardItemItemView.h"

#include <algorithm>

#include "data/model/PassCardStorage.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"
#include "services/behaviours/ImgZoomTween.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

void AdsVerPassCardItemItemView::RefGameViewClick(const PassCardLevel& row, const Game::Config::l_AwardConfig& award,
                                                  const Game::Config::PassCardStorage& card, bool high) {
    Keep(row, award, high);
    const PassCardRewardState state = PassCardTrack::Reward(row, card, high);
    DrawAmountAndIcon();
    bool shown = !state.claimed;
    bool pressable = state.claimable();

    // Level 1 has no level before it, so its arrow is hidden and the order test is skipped.
    if (_arrow && row.Id == 1) {
        _arrow->gameObject().SetActive(false);
    } else if (_arrow) {
        const bool previousTaken = std::find(card.highCards.begin(), card.highCards.end(), row.Id - 1) !=
                                   card.highCards.end();
        const bool lit = high && previousTaken;
        if (!lit) pressable = false;
        // The arrow is hidden on the locked level right after the current one: at lvl 4, locked
        // row 5 has none while locked row 6 shows one.
        DrawArrow(!(state.locked && row.Id == card.lvl + 1), lit, lit && !state.claimed);
    }
    // Level 1's plain button disappears when it cannot be claimed; other unclaimed levels keep
    // theirs visible but disabled.
    if (row.Id == 1) shown = state.claimable();

    SetShown(_yet, state.claimed);
    SetShown(_suo, state.locked);
    // Hidden first because the branch for rewards without an advert does not touch this button.
    SetShown(_buttonAdsGet, false);
    if (high && row.Method == AwardType::Adv) {
        SetShown(_buttonGet, false);
        SetShown(_buttonAdsGet, !state.claimed);
        if (_buttonAdsGet) _buttonAdsGet->interactable = pressable;
    } else {
        SetShown(_buttonGet, shown);
        if (_buttonGet) _buttonGet->interactable = pressable;
    }
    // A reached reward whose predecessor is untaken is locked too: with lvl 5 and only high
    // rewards 1 and 2 taken, a row 4 with an arrow waits for row 3 and shows the lock.
    if (high) SetShown(_suo, !state.claimed && !pressable);
    _claimable = pressable;
}

void AdsVerPassCardItemItemView::DrawArrow(bool shown, bool lit, bool breathing) {
    _arrow->gameObject().SetActive(shown);
    _arrow->color = lit ? Engine::Color::white() : _color_an;
    if (auto breath = _arrow->gameObject().GetComponent<Behaviours::ImgZoomTween>()) breath->SetEnabled(breathing);
}

void AdsVerPassCardItemItemView::OnButtonAdsClick() {
    // The advert may answer after the window has closed and this item is gone.
    Engine::Ref<AdsVerPassCardItemItemView> self(this);
    LoadResourceController::GetInstance().PlayAdvClick(
        [self](bool watched) {
            if (watched && self) self->ON_ITEM_CLICK.Invoke(self.Get(), self->IsHigh);
        },
        AdvertPlacement);
}

void AdsVerPassCardItemItemView::OnEnable() {
    PassCardItemItemView::OnEnable();
    BindClick(_buttonAdsGet, true, this, &AdsVerPassCardItemItemView::OnButtonAdsClick);
}

void AdsVerPassCardItemItemView::OnDisable() {
    PassCardItemItemView::OnDisable();
    BindClick(_buttonAdsGet, false, this, &AdsVerPassCardItemItemView::OnButtonAdsClick);
}

} // namespace Game::UI::Hud
