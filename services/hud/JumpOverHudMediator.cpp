#include "services/hud/JumpOverHudMediator.h"

#include "framework/ui/HudManager.h"

namespace Game::UI::Hud {

void JumpOverHudMediator::Show() {
    if (View()->Btn_Close) View()->Btn_Close->onClick += {this, &JumpOverHudMediator::OnCloseClick};
}

void JumpOverHudMediator::Hide() {
    if (View() != nullptr && View()->Btn_Close) View()->Btn_Close->onClick -= {this, &JumpOverHudMediator::OnCloseClick};
}

void JumpOverHudMediator::OnCloseClick() {
    // The action outlives this window, which closing releases on the next frame.
    const std::function<void()> action = BackAction;
    _hudManager->HideAdditional<JumpOverHudMediator>();
    if (action) action();
}

} // namespace Game::UI::Hud
