#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/Mediator.h"
#include "framework/ui/PanelType.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/levelprogress/FundWindow.h"

namespace Game {
class GameManager;
}

namespace Game::UI::Hud {

// What the two growth-fund windows share beyond their view (a FundHudView): the close button
// and the closing animation (also on "Event_UiPanelState" for a view marked CoerceClose), the
// lock and banner buttons, and the rows made for one opening.
template <class TView> class FundHudMediator : public Game::Core::UI::Mediator<TView> {
public:
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&FundHudMediator::_hudManager, &FundHudMediator::_gameManager>();
    }

    void BtnLockClick() { FundWindow::OpenMapAndCard(*_gameManager); }
    void ListenPanelSatte() {
        if (this->View() != nullptr && this->View()->_panelType == PanelType::CoerceClose) OnCloseClick();
    }
    // Plays the closing animation, at whose end the window hides; a second press changes nothing.
    void OnCloseClick() {
        TView* view = this->View();
        if (view == nullptr || _closing) return;
        _closing = true;
        view->TweenOffClick([this] {
            if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
        });
    }

    int LevelLv = 0; // the hotel's level at the opening

protected:
    void BindButtons(bool on) {
        TView& view = *this->View();
        BindClick(view._closeRedButton, on, this, &FundHudMediator::OnCloseClick);
        BindClick(view._btnLock, on, this, &FundHudMediator::BtnLockClick);
        BindClick(view._btnBanner, on, this, &FundHudMediator::BtnLockClick);
        if (on) _closing = false;
    }
    void ClearRows() { this->View()->ClearRows(_rowObjects); }

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> _rowObjects;

private:
    bool _closing = false;
};

} // namespace Game::UI::Hud
