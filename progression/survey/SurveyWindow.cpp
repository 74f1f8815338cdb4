/*
 * Tells the component registry the name of the survey view and which member stands behind each
 * field name.
 */
#include "progression/survey/SurveyWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/survey/SurveyHudView.h"

namespace Game::UI::Hud {

void RegisterSurveyWindow() {
    using Engine::ComponentRegistry;
    // The strings are keys apart from the C++ names: renaming a member changes only its pointer
    // here, while changing a string changes what the registry matches. The tween handle is left
    // out because the view makes it at run time.
    ComponentRegistry::Register<SurveyHudView>("SurveyHudView")
        .Field("_bgGroup", &SurveyHudView::_bgGroup)
        .Field("_content", &SurveyHudView::_content)
        .Field("_closeButton", &SurveyHudView::_closeButton)
        .Field("_sureButton", &SurveyHudView::_sureButton)
        .Field("_questionText", &SurveyHudView::_questionText)
        .Field("AnswerA", &SurveyHudView::AnswerA)
        .Field("AnswerB", &SurveyHudView::AnswerB)
        .Field("AnswerC", &SurveyHudView::AnswerC)
        .Field("AnswerD", &SurveyHudView::AnswerD)
        .Field("_toggleGroup", &SurveyHudView::_toggleGroup)
        .Field("_award", &SurveyHudView::_award)
        .Field("_awardNumText", &SurveyHudView::_awardNumText)
        .Field("panelType", &SurveyHudView::panelType);
}

} // namespace Game::UI::Hud
