/*
 * Gives the courier's states their shared fields and optional views.
 */
#include "characters/courier/RunBrotherState.h"

#include "characters/courier/RunBrotherController.h"
#include "data/config/GameConfig.h"
#include "framework/core/Context.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Adds four fields to the base state's list, so a derived state gets them without an override of
// its own.
Injection::InjectFieldList RunBrotherState::InjectFields() const {
    return Injection::Inject<&RunBrotherState::_run, &RunBrotherState::_gameManager, &RunBrotherState::_timer,
                             &RunBrotherState::_config>(State::InjectFields());
}

::LevelView* RunBrotherState::LevelViewOrNull() const {
    // The context is null for a courier without states, and Contains is asked before Get because a
    // level may lack the view.
    const Injection::Context* context = _run->Context();
    return context && context->Contains(typeid(::LevelView)) ? &context->Get<::LevelView>() : nullptr;
}

UI::GameView* RunBrotherState::GameViewOrNull() const {
    const Injection::Context* context = _run->Context();
    return context && context->Contains(typeid(UI::GameView)) ? &context->Get<UI::GameView>() : nullptr;
}

} // namespace Game::Level::RunBrother::RunBrotherStates
