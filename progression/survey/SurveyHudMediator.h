#pragma once

#include <vector>

#include "data/tables/progression/l_SurveyConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/survey/SurveyHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The survey, opened by the services hub with the question of a room just bought. The answers
// are toggles (one at a time unless the question takes several); confirming needs one ticked,
// sends the answers to analytics, thanks the player and pays the reward. The reward and the
// question's place among the answered ones (SurveyList) are saved together, then the award
// window shows what was paid; a question answered once is never asked again. Closing without
// an answer sends and pays nothing, and the question stays to be asked.
class SurveyHudMediator : public Game::Core::UI::Mediator<SurveyHudView> {
public:
    static constexpr const char* ThanksText = "感谢您的反馈!";

    explicit SurveyHudMediator(Game::Config::l_SurveyConfig question) : SurveyConfig(std::move(question)) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnCloseClick();
    void OnSureClick();
    // The answer toggles' states in the order A, B, C, D (a hidden answer reads false).
    std::vector<bool> ReadAnswers() const;

    Game::Config::l_SurveyConfig SurveyConfig;

private:
    void Subscribe(bool on);
    void OnToggleChanged(bool);
    void PayAndRemember();
    void Close();

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    bool _answered = false;
    bool _closing = false;
};

} // namespace Game::UI::Hud
