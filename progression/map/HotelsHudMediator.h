#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/map/HotelsHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::States {
class IGameFlow;
}
namespace Game::Config {
class GameUIConfig;
}

namespace Game::UI::Hud {

// The hotel switch window: one slot per configured hotel whose scene is in the build; a slot
// unlocks its hotel, saves and loads it at once (no flight, no price). Closing it leaves the
// player paused until the joystick is touched.
class HotelsHudMediator : public Game::Core::UI::Mediator<HotelsHudView> {
public:
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void InsantiateSlots();
    void OnSlotClick(int hotel);
    void OnCloseButtonClick();

    std::vector<Engine::Ref<HotelSlotView>> _slots;

private:
    Game::Config::GameUIConfig* _uiConfig = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::States::IGameFlow* _gameStateManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
};

} // namespace Game::UI::Hud
