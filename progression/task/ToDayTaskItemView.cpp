/*
 * Draws one daily task row and reports its button clicks. Draw keeps a copy of the task in Data,
 * from which IsDone and the click handler later work. The row pays nothing itself: it raises
 * ON_AWARD_CLICK with itself as the argument, and the listener decides between paying and closing.
 */
#include "progression/task/ToDayTaskItemView.h"

#include <algorithm>
#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

void ToDayTaskItemView::SetFace(Engine::Button& button, Engine::Text* label, const char* text,
                                std::string_view sprite, bool interactable) {
    if (label != nullptr) label->text = text;
    if (auto picture = button.gameObject().GetComponent<Engine::Image>())
        picture->sprite = std::string(sprite);
    button.interactable = interactable;
}

void ToDayTaskItemView::Draw(const Game::Config::l_TaskConfig& task, bool claimed) {
    // Stored first, because IsDone below reads Data and not the argument.
    Data = task;
    const int target = task.TaskTargetCount;
    if (_taskText) _taskText->text = task.TaskText;
    // The count shown stops at the target: 7 of 5 reads "5/5". A target of 0 fills the bar, in
    // line with IsDone, which is then true from a count of 0.
    if (_progressText)
        _progressText->text =
            std::to_string(std::min(task.CurrentCount, target)) + "/" + std::to_string(target);
    if (_awardText) _awardText->text = "x" + std::to_string(task.AwardCount);
    if (_fillImage)
        _fillImage->SetFillAmount(
            target > 0 ? static_cast<float>(task.CurrentCount) / static_cast<float>(target) : 1.0f);
    if (_icon) {
        const std::optional<Sprite> icon =
            LoadResourceController::GetInstance().GetMoneyIcon(task.AwardCode, 0);
        _icon->sprite = icon ? icon->path : std::string();
    }
    if (!_button) return;
    // Claimed is tested before done, since a claimed task has normally met its target too.
    if (claimed)
        SetFace(*_button, _buttonText.Get(), "已领取", ConstConfig::Spr_btn_yet, false);
    else if (!IsDone())
        SetFace(*_button, _buttonText.Get(), "前往", ConstConfig::Spr_btn_go, true);
    else
        SetFace(*_button, _buttonText.Get(), "领取", ConstConfig::Spr_btn_ing, true);
}

void ToDayTaskItemView::PlayEntry(float delay) {
    auto rect = gameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // The resting place is read before the shift, as the tween has to return there: a row resting
    // at x 0 starts at 600.
    const Engine::Vector2 rest = rect->anchoredPosition;
    rect->anchoredPosition = rest + Engine::Vector2(EntrySlide, 0.0f);
    Engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(Engine::Tweens::DOAnchorPos(*rect, rest, EntrySeconds).SetEase(Engine::Ease::OutExpo))
        .SetTarget(Engine::Tweens::TargetOf(*this));
}

void ToDayTaskItemView::OnButtonClick() {
    // A task met shows as claimed at once; the window pays it.
    if (IsDone() && _button) SetFace(*_button, _buttonText.Get(), "已领取", ConstConfig::Spr_btn_yet, false);
    // Raised for unfinished tasks too, whose button keeps its face; the window closes on those.
    ON_AWARD_CLICK.Invoke(this);
}

void ToDayTaskItemView::OnEnable() {
    BindClick(_button, true, this, &ToDayTaskItemView::OnButtonClick);
}

// Unbinds what OnEnable bound, so a row switched off and on again does not answer one click twice.
void ToDayTaskItemView::OnDisable() {
    BindClick(_button, false, this, &ToDayTaskItemView::OnButtonClick);
}

} // namespace Game::UI::Hud
