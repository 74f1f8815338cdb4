/*
 * Draws one reward cell as claimed, claimable or blocked and raises the claim event when it is
 * pressed. RefGameViewClick stores the reward and picks the rule: a cell with an arrow goes
 * through RefArrow and its prerequisites, one without needs only a reached row. The claimed state
 * is asked of LoadResourceController at each drawing, so drawing again is enough after a claim. A
 * press leads, directly or after a completed advert, to ClaimIfOpen, which sends the cell itself
 * as the payload.
 */
#include "progression/levelprogress/AdsVerLevelProgressItemItemView.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;

namespace {
void Paint(const Engine::Ref<Engine::Button>& button, Engine::Color color) {
    if (!button) return;
    if (auto picture = button->gameObject().GetComponent<Engine::Image>()) picture->color = color;
}
} // namespace

void AdsVerLevelProgressItemItemView::RefGameViewClick(const Config::l_ADLevelProConfig& reward,
                                                       bool reached) {
    const bool claimed = LoadResourceController::GetInstance().LevelIsReceive(reward.Id);
    Config = reward;
    ids = reward.Id;
    _unlock = reached;
    SetShown(_yet, claimed);
    // Final only for a cell without arrows; RefArrow sets _suo again from the prerequisites.
    SetShown(_suo, !reached);
    const bool adv = reward.Method == AwardType::Adv;
    if (_arrow_r || _arrow_d) {
        RefArrow(reached, claimed);
    } else {
        isCanGet = reached && !claimed;
        if (_showbutton) _showbutton->interactable = isCanGet;
        Tint(!isCanGet);
        SetShown(_buttonGet, !adv); // stays, dimmed, after the claim
        SetShown(_buttonAdsGet, !claimed && adv);
    }
    DrawReward(reward.AwardCode, reward.AwardCount);
}

std::vector<int> AdsVerLevelProgressItemItemView::intsId() const {
    std::vector<int> ids = Config.PreIds();
    // Reward 7 adds 4, the one above it. Rewards 1 to 3 have none above, and the maximum turns
    // their zero or negative result into 0.
    ids.push_back(std::max(Config.Id - RowWidth, 0));
    return ids;
}

void AdsVerLevelProgressItemItemView::RefArrow(bool reached, bool claimed) {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_arrow_r) _arrow_r->gameObject().SetActive(false);
    if (_arrow_d) _arrow_d->gameObject().SetActive(false);
    arrowRightPulses = arrowDownPulses = false;
    const Engine::Color arrowColor = claimed ? Engine::Color::white() : _color;
    if (_arrow_r) {
        // The right arrow appears only if the next reward names this one as a prerequisite: when
        // reward 5 lists 4, the cell of reward 4 shows it. With no next reward it stays hidden.
        if (const Config::l_ADLevelProConfig* next = Config::l_ADLevelProConfig::FindById(Config.Id + 1)) {
            const std::vector<int> pre = next->PreIds();
            _arrow_r->gameObject().SetActive(std::find(pre.begin(), pre.end(), Config.Id) != pre.end());
        }
        _arrow_r->color = arrowColor;
        arrowRightPulses = claimed && !hub.LevelIsReceive(Config.Id + 1);
    }
    if (_arrow_d) {
        _arrow_d->color = arrowColor;
        // Once reward 4 is claimed, its down arrow pulses until reward 7 is claimed.
        arrowDownPulses = claimed && !hub.LevelIsReceive(Config.Id + RowWidth);
        _arrow_d->gameObject().SetActive(true);
    }

    const std::vector<int> pre = intsId();
    // One claimed prerequisite is enough. Unlike the rule for cells without arrows, isCanGet here
    // does not turn false for a claimed reward; blocked adds that case for the button, the lock
    // and the tint.
    isCanGet = reached && (IsFirstReward() || std::any_of(pre.begin(), pre.end(),
                                                          [&hub](int id) { return hub.LevelIsReceive(id); }));
    const bool blocked = !isCanGet || claimed;
    if (_showbutton) _showbutton->interactable = !blocked;
    SetShown(_suo, blocked);
    if (_suo && _suo->transform().childCount() > 0)
        _suo->transform().GetChild(0).gameObject().SetActive(!blocked);
    Tint(blocked);
    const bool adv = Config.Method == AwardType::Adv;
    SetShown(_buttonGet, !claimed && !adv);
    SetShown(_buttonAdsGet, !claimed && adv);
}

void AdsVerLevelProgressItemItemView::Tint(bool dimmed) const {
    const Engine::Color color = dimmed ? _color : Engine::Color::white();
    Paint(_buttonGet, color);
    Paint(_buttonAdsGet, color);
}

// Asks the claimed state at the moment of sending, which covers a reward claimed while an advert
// was still playing.
void AdsVerLevelProgressItemItemView::ClaimIfOpen() {
    if (!LoadResourceController::GetInstance().LevelIsReceive(Config.Id))
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_LevelProgressReceive, this);
}

void AdsVerLevelProgressItemItemView::OnButtonClick() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (Config.Method == AwardType::Adv) {
        // The advert answers later; the cell may be gone by then.
        hub.PlayAdvClick(
            [cell = Engine::Ref<AdsVerLevelProgressItemItemView>(this)](bool completed) {
                if (completed && cell) cell->ClaimIfOpen();
            },
            AdvertPlacement);
        // The guide step is closed on the press itself, without waiting for the advert's result.
        hub.CloseGuidStep(GuideStep);
        return;
    }
    ClaimIfOpen();
    hub.CloseGuidStep(GuideStep);
}

} // namespace Game::UI::Hud
