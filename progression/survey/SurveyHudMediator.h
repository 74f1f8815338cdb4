#pragma once

#include "data/tables/progression/l_SurveyConfig.h"
#include "framework/ui/Mediator.h"
#include "progression/survey/SurveyHudView.h"

namespace Game::UI::Hud {

// The survey window, opened with the question of a bought room. Declared here; the survey
// is not built yet.
class SurveyHudMediator : public Game::Core::UI::Mediator<SurveyHudView> {
public:
    explicit SurveyHudMediator(const Game::Config::l_SurveyConfig* row) : Row(row) {}
    void Show() override {}
    void Hide() override {}

    const Game::Config::l_SurveyConfig* Row = nullptr;
};

} // namespace Game::UI::Hud
