/*
 * Draws a hotel card and animates its canvas groups between the main panel and the confirmation
 * panel. Enabling the view sets the currency icons and plays the opening; switching panels fades
 * the groups out, swaps the panel while they are hidden and fades them back in. One flag,
 * istweening, spans each animation, and a switch or close requested meanwhile is dropped, not
 * queued. RefGameViewClick has to run before OnRefIncomeAddition, because it stores the getOnce
 * amount that the stored income is written against.
 */
#include "progression/map/MapPopHudView.h"

#include "data/tables/progression/l_AwardConfig.h"
#include "engine/tween/Ease.h"
#include "framework/core/MathUtil.h"
#include "progression/common/TextFormat.h"
#include "progression/map/MapInfoView.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

void MapPopHudView::OnEnable() {
    InitClick();
    InitRefState();
}

void MapPopHudView::OnDisable() {
    // A card hidden mid-animation rests in place, fully shown, for its next opening.
    _tween.Kill();
    // Cleared by hand because the completion that would clear it belongs to the killed sequence;
    // left true, InitRefState would return early at the next opening.
    istweening = false;
    if (!_rest.empty()) GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

void MapPopHudView::InitClick() {
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    const auto cash = hub.GetMoneyIcon(AwardType::Cash, LoadResourceController::OpeningHotel);
    if (cash && _lvlstarNeedTypeText) _lvlstarNeedTypeText->sprite = cash->path;
    if (cash && _inComespr) _inComespr->sprite = cash->path;
    if (auto pearl = hub.GetMoneyIcon(AwardType::Pearl, 0); pearl && _buytypeImg) _buytypeImg->sprite = pearl->path;
}

void MapPopHudView::InitRefState() {
    if (istweening) return;
    ShowPanel(0);
    istweening = true;
    TweenOnClick([this] { istweening = false; });
}

void MapPopHudView::ShowPanel(int index) {
    if (_wang) _wang->SetActive(index == 0);
    if (_wangup) _wangup->SetActive(index == 1);
}

void MapPopHudView::RefGameViewClick(const Config::l_PrestigeConfig* row, int lvl, const std::string& hotel,
                                     int incom) {
    using Utilities::MathUtil;
    if (_lvlstarText) _lvlstarText->text = std::to_string(lvl);
    if (_lvlstarNameText) _lvlstarNameText->text = hotel;
    if (_inComeText) _inComeText->text = TextFormat::Format(IncomeText, {MathUtil::NiceCash(incom)});
    // Level 12 of 24 fills half the bar; the cast keeps the integer division from truncating to 0.
    if (_fillBarImage) _fillBarImage->SetFillAmount(static_cast<float>(lvl) / LevelBarTop);
    // Without a row the level, name, income and bar are already drawn, while the lantern, award
    // line and getOnce keep their earlier values.
    if (row == nullptr) return;
    getOnce = row->AwardOnceCount;
    if (_lvlstarimg) {
        const std::string path = MapInfoView::LanternPath + std::to_string(row->PrestigeLv);
        if (auto lantern = LoadResourceController::LoadRes<Sprite>(path)) _lvlstarimg->sprite = lantern->path;
    }
    if (_unlockText) _unlockText->text = TextFormat::Format(UnlockText, {std::to_string(row->Level)});
    if (!_awardNumText) return;
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    const auto awards = Config::l_AwardConfig::All(
        [group = row->AwardGroup](const Config::l_AwardConfig& award) { return award.Group == group; });
    // One plus sign leads the whole line, and the awards follow in the reverse of the order All
    // returns them.
    std::string line = "+";
    for (auto it = awards.rbegin(); it != awards.rend(); ++it)
        line += hub.GetMoneyStr((*it)->AwardCode) + MathUtil::NiceCash((*it)->AwardCount) + "    ";
    _awardNumText->text = line;
}

void MapPopHudView::OnRefIncomeAddition(const std::string& stored) {
    if (_lvlstarNameExpnText)
        _lvlstarNameExpnText->text = stored + "/" + Utilities::MathUtil::NiceCash(getOnce);
}

void MapPopHudView::RefState(int index) {
    if (istweening) return;
    istweening = true;
    // istweening stays true through both halves, so no other switch can cut in between the
    // fade-out and the fade-in.
    TweenOffClick([this, index] {
        ShowPanel(index);
        TweenOnClick([this] { istweening = false; });
    });
}

// During a running animation the call returns and action is never run, so a caller cannot count on
// it.
void MapPopHudView::CloseRefState(std::function<void()> action) {
    if (istweening) return;
    istweening = true;
    ShowPanel(0);
    TweenOffClick([this, action = std::move(action)] {
        // The flag drops first so that action may itself start another animation on this view.
        istweening = false;
        if (action) action();
    });
}

void MapPopHudView::NewSequence() {
    GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
}

void MapPopHudView::AddGroup(size_t index, float startAlpha, float endAlpha, float offset) {
    if (Engine::CanvasGroup* group = canvasGroups[index].Get())
        GroupFadeSlide{.fromAlpha = startAlpha, .toAlpha = endAlpha, .slide = offset, .seconds = TweenSeconds,
                       .ease = Engine::Ease::OutExpo, .easeFade = false}
            .InsertInto(_tween, *group, _rest[index]);
}

void MapPopHudView::TweenOnClick(std::function<void()> onOpened) {
    // With no groups there is nothing to wait for; skipping the callback would leave istweening
    // set and block later calls.
    if (canvasGroups.empty()) {
        if (onOpened) onOpened();
        return;
    }
    NewSequence();
    // Group 0 comes down from above, the others rise from below.
    for (size_t i = 0; i < canvasGroups.size() && i < 4; ++i)
        AddGroup(i, 0.0f, 1.0f, i == 0 ? SlideDistance : -SlideDistance);
    _tween.OnComplete([onOpened = std::move(onOpened)] {
        if (onOpened) onOpened();
    });
}

void MapPopHudView::TweenOffClick(std::function<void()> onClosed) {
    if (canvasGroups.empty()) {
        if (onClosed) onClosed();
        return;
    }
    NewSequence();
    // Each group fades from its present alpha, so one that is not fully opaque does not jump.
    // Groups 0 and 2 get an offset of -200, 1 and 3 of +200; groups past the fourth are not
    // animated.
    for (size_t i = 0; i < canvasGroups.size() && i < 4; ++i)
        AddGroup(i, canvasGroups[i] ? canvasGroups[i]->alpha : 1.0f, 0.0f,
                 i % 2 == 0 ? -SlideDistance : SlideDistance);
    _tween.OnComplete([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

} // namespace Game::UI::Hud
