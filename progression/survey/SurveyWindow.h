#pragma once

namespace Game::UI::Hud {

// Registers the survey window's view with the engine's component registry.
void RegisterSurveyWindow();

} // namespace Game::UI::Hud
