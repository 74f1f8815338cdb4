/*
 * Fills the character screen from the game model and the table rows, and runs the fades and slides
 * that open and close it. Opening and closing share one sequence: NewSequence restarts it and has
 * to come before AddGroup, which reads the rest positions in _rest. isSequenceIng keeps a second
 * opening from restarting a running one, while a closing may cut into an opening. RefBuyTypeClick
 * leaves its result in iscanbuy and RefPifuMsg colours the description by it, so the description
 * reflects the price worked out before it.
 */
#include "progression/person/PersonHudView.h"

#include <algorithm>

#include "data/model/GameModel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MathUtil.h"
#include "progression/common/TextFormat.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

namespace {

// Groups 1, 3, 5 and 6 come up from below at opening (and leave upwards at closing), 2 and 4
// the other way.
float OpeningOffset(size_t group) {
    return group == 2 || group == 4 ? PersonHudView::SlideDistance : -PersonHudView::SlideDistance;
}

// `from` must not be empty: an empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, because a replacement may contain `from`
    // itself. Wrapping "10" in "+10%" as "<color=green>10</color>" puts 23 characters at index 1,
    // so the next search starts at 24 and does not wrap the same "10" again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

int PersonHudView::Balance(const Domain::GameModel& model, AwardType type) {
    switch (type) {
    case AwardType::FamePlate:
        return model.FamePlate();
    case AwardType::Cash:
        return model.Cash();
    case AwardType::Pearl:
        return model.Pearl();
    // A kind without a balance reads as 0, so a positive price in it always counts as short.
    default:
        return 0;
    }
}

std::string PersonHudView::NeedText(int balance, int price) {
    const std::string have = std::to_string(balance), need = std::to_string(price);
    // Holding exactly the price is enough: 50 of 50 is all white, while 30 of 50 shows a red 30
    // before a white "/50".
    if (balance < price)
        return TextFormat::Format("<color=\"#FF0000\">{0}</color><color=\"#FFFFFF\">/{1}</color>", {have, need});
    return TextFormat::Format("<color=\"#FFFFFF\">{0}/{1}</color>", {have, need});
}

std::string PersonHudView::Description(const Config::l_PersonPifuConfig& row, bool canBuy) {
    std::string text = row.Desc;
    // An empty highlighted part highlights nothing.
    if (!row.DescExtract.empty() && text.find(row.DescExtract) != std::string::npos) {
        const std::string coloured =
            row.Type == Config::PersonPifuType::Buy && canBuy
                ? TextFormat::Format("<color=green>{0}</color>", {row.DescExtract})
                : TextFormat::Format("<color={0}>{1}</color>", {row.DescExtractColor, row.DescExtract});
        ReplaceAll(text, row.DescExtract, coloured);
    }
    // Commas go last, so a highlighted part that contains one is still found in the text as the
    // table writes it.
    ReplaceAll(text, ",", "\n");
    return text;
}

void PersonHudView::OnDisable() {
    _tween.Kill();
    // Cleared by hand because the killed sequence can no longer be relied on to do it; left set,
    // it would make TweenOnClick return at once on the next opening.
    isSequenceIng = false;
    if (!_rest.empty()) GroupFadeSlide::ShowAtRest(canvasGroups, _rest); // as it was before any animation
}

void PersonHudView::RefToggle(bool skinTab) {
    if (_capacityObj) _capacityObj->SetActive(!skinTab);
    if (_pifuObj) _pifuObj->SetActive(skinTab);
    // Changing tabs replays the opening as well, unless one is still running.
    TweenOnClick();
}

void PersonHudView::RefPersonMsg(const Domain::GameModel& model, const Config::l_PersonPowerConfig* next) {
    if (_PerLvText) _PerLvText->text = std::to_string(model.LoadPersonLvl());
    // Null means there is no further step: the level stays visible, while price, icon and hint go
    // away.
    if (next == nullptr) {
        if (_perNeedText) _perNeedText->text.clear();
        if (_perTypeIcon) _perTypeIcon->gameObject().SetActive(false);
        if (_uphint) _uphint->SetActive(false);
        return;
    }
    // The hint depends on the button's current state, so a caller that changes `interactable` has
    // to do so before this call.
    const bool interactable = _useUpButton && _useUpButton->interactable;
    IsPerAwardTip = model.FamePlate() >= next->NeedCount && interactable;
    if (_uphint) _uphint->SetActive(IsPerAwardTip);
    if (_perTypeIcon) {
        _perTypeIcon->gameObject().SetActive(true);
        if (auto icon = LoadResourceController::GetInstance().GetMoneyIcon(next->NeedCode, 0))
            _perTypeIcon->sprite = icon->path;
    }
    if (_perNeedText) _perNeedText->text = NeedText(Balance(model, next->NeedCode), next->NeedCount);
}

void PersonHudView::NewSequence() {
    GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
}

// Adds one group's fade and slide to the sequence, starting `at` seconds in; an unset group is
// skipped. The same index picks the group and its rest position, so the two lists have to stay
// parallel.
void PersonHudView::AddGroup(size_t index, float from, float to, float offset, float at) {
    if (Engine::CanvasGroup* group = canvasGroups[index].Get())
        GroupFadeSlide{.fromAlpha = from, .toAlpha = to, .slide = offset, .at = at, .seconds = PanelSeconds,
                       .ease = Engine::Ease::OutExpo, .easeFade = false}
            .InsertInto(_tween, *group, _rest[index]);
}

void PersonHudView::TweenOnClick() {
    if (isSequenceIng || canvasGroups.empty()) return;
    isSequenceIng = true;
    NewSequence();
    // Group 0 is the backdrop: it only fades, over the first second. The panels start at 0.3 s and
    // are done at 0.8 s, before the backdrop is.
    if (Engine::CanvasGroup* back = canvasGroups[0].Get()) {
        back->alpha = 0.0f;
        _tween.Insert(0.0f, Engine::Tweens::DOFade(*back, 1.0f, OpenBackSeconds));
    }
    for (size_t i = 1; i < canvasGroups.size() && i < 7; ++i) AddGroup(i, 0.0f, 1.0f, OpeningOffset(i), PanelDelay);
    _tween.OnComplete([this] { isSequenceIng = false; });
}

void PersonHudView::TweenOffClick(std::function<void()> onClosed) {
    // With nothing to animate the callback still runs, at once, so a caller waiting for it can
    // finish closing.
    if (canvasGroups.empty()) {
        if (onClosed) onClosed();
        return;
    }
    NewSequence();
    if (Engine::CanvasGroup* back = canvasGroups[0].Get())
        _tween.Insert(0.0f, Engine::Tweens::DOFade(*back, 0.0f, CloseBackSeconds));
    // Each panel fades from its present alpha, not from 1, so closing in the middle of an opening
    // does not flash. The negated offset makes a panel leave on the side opposite to the one it
    // came from.
    for (size_t i = 1; i < canvasGroups.size() && i < 7; ++i)
        AddGroup(i, canvasGroups[i] ? canvasGroups[i]->alpha : 1.0f, 0.0f, -OpeningOffset(i), 0.0f);
    _tween.OnComplete([this, onClosed = std::move(onClosed)] {
        // The restarted sequence may have replaced an opening whose own completion would have
        // cleared this flag.
        isSequenceIng = false;
        // The callback runs while the groups are still faded out; only afterwards do the alphas
        // return to 1 for the next use.
        if (onClosed) onClosed();
        for (const Engine::Ref<Engine::CanvasGroup>& group : canvasGroups)
            if (group) group->alpha = 1.0f;
    });
}

void PersonHudView::RefPifuMsg(Domain::GameModel& model, const Config::l_PersonPifuConfig& row) {
    if (_rolerayImg) {
        // Without a camera or a render target the image keeps the texture it had.
        const Engine::Camera* camera = PreviewCamera();
        if (camera != nullptr && camera->targetTexture) _rolerayImg->texture = camera->targetTexture->name;
    }
    if (_roleNameText) _roleNameText->text = row.Name;
    if (_roleContentText) _roleContentText->text = Description(row, iscanbuy);
    const std::vector<int>& owned = model.PersonPowerAndPifuStorage().PersonPifuList;
    const bool has = std::find(owned.begin(), owned.end(), row.Id) != owned.end();
    // Lock and description go together: both show only for a skin whose Id is not in the owned
    // list.
    if (_rolelock) _rolelock->SetActive(!has);
    if (_roleContent) _roleContent->SetActive(!has);
}

Engine::Camera* PersonHudView::PreviewCamera() {
    // A search of the whole scene costs more than the rest of an opening: done once per stage.
    if (!_previewCamera) {
        // The inactive children are searched too. When nothing is found the reference stays null,
        // and the next call searches again.
        Engine::Ref<Engine::GameObject> preview = Engine::GameObject::Find(PreviewObject);
        if (preview) _previewCamera = preview->GetComponentInChildren<Engine::Camera>(true);
    }
    return _previewCamera.Get();
}

void PersonHudView::RefBuyTypeClick(const Config::l_PersonPifuConfig& row, const Domain::GameModel& model) {
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    // Builds the text for one currency and, as a side effect, sets iscanbuy from that currency's
    // balance. The balance is green when it covers the amount and red otherwise.
    auto line = [&](AwardType code, int amount) {
        const int balance = Balance(model, code);
        iscanbuy = balance >= amount;
        return TextFormat::Format("{0}<color={1}>{2}</color>/{3}",
                                  {hub.GetMoneyStr(code), iscanbuy ? "green" : "red",
                                   Utilities::MathUtil::NiceCash(balance), std::to_string(amount)});
    };
    std::string text;
    if (row.NeedCode1 != AwardType::None) text += line(row.NeedCode1, row.NeedCount1);
    if (row.NeedCode2 != AwardType::None) text += "\n" + line(row.NeedCode2, row.NeedCount2);
    if (_priceContentText) _priceContentText->text = text;
}

} // namespace Game::UI::Hud
