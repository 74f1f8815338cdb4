#pragma once

#include <memory>

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "framework/ui/PanelStateListener.h"
#include "services/hud/VPopUpAwardHubView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The advert cash award pop-up: half the advert money box is offered for a rewarded advert. A
// completed advert closes it, adds the cash, saves and flies ten cash icons to the bar. It stops
// the player while open. Nothing in the game opens it yet.
class VPopUpAwardHubMediator : public Game::Core::UI::Mediator<VPopUpAwardHubView> {
public:
    static constexpr int FlyingIcons = 10;

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnCloseButtonClick() { ClosePanel(); }
    void OnPlayAdsButtonClick();
    void CompleteMethod(bool completed);
    void ClosePanel();

    int AdardNum = 0;

private:
    void SetJoystick(bool enabled);

    Game::Managers::HudManager* _hudManager = nullptr;
    GameManager* _gameManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    PanelStateListener _panelState;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
    bool _closing = false;
};

} // namespace Game::UI::Hud
