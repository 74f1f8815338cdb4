/*
 * Draws one survey question and moves its window in and out. OnRefUI clears what the previous
 * question left behind, then fills in the texts, answers and reward. Enabling the view starts the
 * opening animation, while TweenClose plays the closing one and then tells its caller. Both share
 * a single sequence handle, so starting one stops the other, and disabling the view stops
 * whichever is running.
 */
#include "progression/survey/SurveyHudView.h"

#include <optional>
#include <string>

#include "data/tables/progression/l_SurveyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {

// Read at each call, so a changed screen height counts: a screen 1920 high gives -1920.
float Below() {
    return -static_cast<float>(Engine::Screen::height);
}

// An empty answer hides its toggle and also blanks the label, so no text of an earlier question
// stays in it.
void ShowAnswer(Engine::Toggle& toggle, const std::string& answer) {
    toggle.gameObject().SetActive(!answer.empty());
    if (auto label = toggle.gameObject().GetComponentInChildren<Engine::Text>(true)) label->text = answer;
}

} // namespace

void SurveyHudView::OnRefUI(const Game::Config::l_SurveyConfig& question) {
    if (_sureButton) {
        _sureButton->gameObject().SetActive(true);
        _sureButton->interactable = false;
    }
    // The group is off before the answers are unticked and is not turned on again here; a
    // single-choice question needs it enabled after this call.
    if (_toggleGroup) _toggleGroup->SetEnabled(false);
    for (const Engine::Ref<Engine::Toggle>& answer : Answers())
        if (answer) answer->SetIsOn(false);

    DrawTicks();
    if (_questionText) _questionText->text = question.Question;
    // This order must match Answers(), because text i is put on toggle i.
    const std::array<const std::string*, AnswerCount> texts = {&question.AnswerA, &question.AnswerB,
                                                               &question.AnswerC, &question.AnswerD};
    const auto answers = Answers();
    for (int i = 0; i < AnswerCount; ++i)
        if (answers[i]) ShowAnswer(*answers[i], *texts[i]);

    if (_award && _award->childCount() > 0)
        if (auto icon = _award->GetChild(0).gameObject().GetComponent<Engine::Image>()) {
            // Without a picture for the award code the path is emptied, so the last question's
            // reward picture does not stay.
            const std::optional<Sprite> sprite =
                LoadResourceController::GetInstance().GetMoneyIcon(question.AwardCode, 0);
            icon->sprite = sprite ? sprite->path : std::string();
        }
    if (_awardNumText) _awardNumText->text = "x" + std::to_string(question.AwardCount);
}

void SurveyHudView::DrawTicks() {
    for (const Engine::Ref<Engine::Toggle>& answer : Answers())
        if (answer && answer->transform().childCount() > 0)
            answer->transform().GetChild(0).gameObject().SetActive(answer->isOn());
}

Engine::SequenceHandle SurveyHudView::NewSequence() {
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    _tween.SetTarget(Engine::Tweens::TargetOf(*this));
    return _tween;
}

void SurveyHudView::OnEnable() {
    Engine::SequenceHandle sequence = NewSequence();
    if (_bgGroup) {
        _bgGroup->alpha = 0.0f;
        sequence.Join(Engine::Tweens::DOFade(*_bgGroup, 1.0f, TweenSeconds));
    }
    if (_content) {
        _content->anchoredPosition = {0.0f, Below()};
        sequence.Join(Engine::Tweens::DOAnchorPos(*_content, {0.0f, 0.0f}, TweenSeconds));
    }
}

// The tweens set no starting values, so closing during the opening goes on from where the window
// stands. With nothing to animate the callback runs at once.
void SurveyHudView::TweenClose(std::function<void()> onClosed) {
    if (!_bgGroup && !_content) {
        if (onClosed) onClosed();
        return;
    }
    Engine::SequenceHandle sequence = NewSequence();
    if (_bgGroup) sequence.Join(Engine::Tweens::DOFade(*_bgGroup, 0.0f, TweenSeconds));
    if (_content) sequence.Join(Engine::Tweens::DOAnchorPos(*_content, {0.0f, Below()}, TweenSeconds));
    sequence.OnComplete([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

void SurveyHudView::OnDisable() {
    // Hidden mid-animation: it rests in place for its next opening.
    _tween.Kill();
    if (_bgGroup) _bgGroup->alpha = 1.0f;
    if (_content) _content->anchoredPosition = {0.0f, 0.0f};
}

} // namespace Game::UI::Hud
