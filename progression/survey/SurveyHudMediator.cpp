/*
 * Shows one survey question, collects the ticked answers, and on confirmation reports them, pays
 * the reward and closes. OnToggleChanged keeps the confirm button in step with the ticks;
 * OnSureClick reads them again and hands over to PayAndRemember, then Close. Two flags order the
 * flow: _answered allows one payout per showing, and _closing allows one closing and blocks
 * answers while the window animates out. Show resets both.
 */
#include "progression/survey/SurveyHudMediator.h"

#include <algorithm>
#include <any>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "platform/analytics/TapDBUtil.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

Injection::InjectFieldList SurveyHudMediator::InjectFields() const {
    return Injection::Inject<&SurveyHudMediator::_hudManager, &SurveyHudMediator::_gameManager>();
}

void SurveyHudMediator::Show() {
    _answered = false;
    _closing = false;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        if (View() != nullptr && View()->panelType == PanelType::CoerceClose) Close();
    });
    SurveyHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, true, this, &SurveyHudMediator::OnCloseClick);
    BindClick(view->_sureButton, true, this, &SurveyHudMediator::OnSureClick);
    // Comes before the toggles are bound, so a change it makes to them does not reach
    // OnToggleChanged.
    view->OnRefUI(SurveyConfig);
    for (const Engine::Ref<Engine::Toggle>& answer : view->Answers())
        BindToggle(answer, true, this, &SurveyHudMediator::OnToggleChanged);
}

void SurveyHudMediator::OnToggleChanged(bool) {
    SurveyHudView* view = View();
    if (view == nullptr) return;
    // One answer at a time unless the question takes several: the group makes a new tick take
    // the old one's place.
    if (view->_toggleGroup) view->_toggleGroup->SetEnabled(!SurveyConfig.IsMultiple);
    view->DrawTicks();
    const std::vector<bool> answers = ReadAnswers();
    // Without a tick the button is off, so an answer cannot be confirmed after its tick is taken
    // back.
    if (view->_sureButton)
        view->_sureButton->interactable = std::find(answers.begin(), answers.end(), true) != answers.end();
}

// The result has AnswerCount entries whatever the view holds, and the index is the answer's
// position: with only the second ticked, entry 1 is true and the others false. A missing view or
// toggle counts as not ticked.
std::vector<bool> SurveyHudMediator::ReadAnswers() const {
    std::vector<bool> answers;
    SurveyHudView* view = View();
    for (int i = 0; i < SurveyHudView::AnswerCount; ++i) {
        const Engine::Ref<Engine::Toggle> toggle = view != nullptr ? view->Answers()[i] : nullptr;
        answers.push_back(toggle && toggle->isOn());
    }
    return answers;
}

void SurveyHudMediator::OnSureClick() {
    const std::vector<bool> answers = ReadAnswers();
    // Never an empty answer, and one answer per question, however often the button is pressed.
    if (_answered || _closing || std::find(answers.begin(), answers.end(), true) == answers.end()) return;
    // Set before the report and the payout, so a press that arrives during either is turned away
    // above.
    _answered = true;
    if (SurveyHudView* view = View(); view != nullptr && view->_sureButton) view->_sureButton->interactable = false;
    TapDBUtil::UnlockSurvey(SurveyConfig.Id, answers);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.OnCommonHintClick(ThanksText);
    PayAndRemember();
    Close();
}

void SurveyHudMediator::PayAndRemember() {
    Config::l_AwardConfig award;
    award.AwardCode = SurveyConfig.AwardCode;
    award.AwardCount = SurveyConfig.AwardCount;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_gameManager != nullptr && _gameManager->Model) {
        // The reward and the answered question reach the disk together: a kill in between
        // neither loses the reward nor asks (and pays) the question again.
        Domain::GameModel& model = *_gameManager->Model;
        // The scope ends with this branch, before the award window is opened.
        Engine::PrefsCommitScope commit;
        hub.OnGetAward(award);
        std::vector<int>& answered = model.SurveyList();
        // The id is stored once even if it is already in the list, so the list keeps no
        // duplicates.
        if (std::find(answered.begin(), answered.end(), SurveyConfig.Id) == answered.end())
            answered.push_back(SurveyConfig.Id);
        model.SetChanged();
        model.Save();
    }
    // The award window then shows what was paid and flies it to the top bar.
    hub.OpenWindow<ComAwardHudMediator>(std::vector<Config::l_AwardConfig>{award}, ComAwardMode::ShowOnly);
}

void SurveyHudMediator::OnCloseClick() {
    Close();
}

void SurveyHudMediator::Close() {
    // The close button, the panel event and OnSureClick can all ask for closing; only the first
    // starts the animation.
    if (_closing) return;
    _closing = true;
    SurveyHudView* view = View();
    // With no view there is nothing to animate, so the window is hidden directly.
    if (view == nullptr) {
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
        return;
    }
    // Hiding waits for the end of the animation, and the hud manager is checked only then.
    view->TweenClose([this] {
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    });
}

// Takes back what Show bound, or the next showing would bind the handlers a second time. The event
// is dropped first because that needs no view.
void SurveyHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    SurveyHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, false, this, &SurveyHudMediator::OnCloseClick);
    BindClick(view->_sureButton, false, this, &SurveyHudMediator::OnSureClick);
    for (const Engine::Ref<Engine::Toggle>& answer : view->Answers())
        BindToggle(answer, false, this, &SurveyHudMediator::OnToggleChanged);
}

} // namespace Game::UI::Hud
