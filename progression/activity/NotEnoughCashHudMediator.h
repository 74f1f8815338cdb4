#pragma once

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/activity/NotEnoughCashHudView.h"

namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The not-enough-cash prompt: both of its buttons only close it. Nothing in the game opens it
// yet; it stands ready for a purchase that wants to point the player at more cash.
class NotEnoughCashHudMediator : public Game::Core::UI::Mediator<NotEnoughCashHudView> {
public:
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnClickClose();
    void OnClickAddCash();

private:
    Game::Managers::HudManager* _hudManager = nullptr;
};

} // namespace Game::UI::Hud
