#pragma once

#include <functional>

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/JumpOverHudView.h"

namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The intro flight's skip window: a press closes every skip window, then runs the skip action.
// It opens and closes without animation.
class JumpOverHudMediator : public Game::Core::UI::Mediator<JumpOverHudView> {
public:
    explicit JumpOverHudMediator(std::function<void()> backAction) : BackAction(std::move(backAction)) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&JumpOverHudMediator::_hudManager>();
    }

    std::function<void()> BackAction;

private:
    void OnCloseClick();

    Game::Managers::HudManager* _hudManager = nullptr;
};

} // namespace Game::UI::Hud
