#include "services/hud/LoadingHudMediator.h"

namespace Game::UI::Hud {

// Nothing of its own: the window framework has already activated or deactivated the view.
void LoadingHudMediator::Show() {}
void LoadingHudMediator::Hide() {}

} // namespace Game::UI::Hud
