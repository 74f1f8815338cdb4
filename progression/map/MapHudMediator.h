#pragma once

#include <string>
#include <vector>

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/map/MapHudView.h"
#include "progression/map/OpenMapId.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::Config {
class GameUIConfig;
}

namespace Game::UI::Hud {

// The world map window, opened with the hotel it starts from and the hotel it flies to (equal
// for a plain look). While it is open the purchase pads wait. It starts the 3D map's flight, draws
// one card per hotel and opens the card of a tapped unlocked hotel.
class MapHudMediator : public Game::Core::UI::Mediator<MapHudView> {
public:
    explicit MapHudMediator(OpenMapId openMapId) : mapIndex(openMapId) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void RefView();
    void OnButtonClick(const std::string& name);
    void OnCloseClick();
    void ListenPanelSatte();

    OpenMapId mapIndex;
    std::vector<int>* HotelList = nullptr; // the model's live list, taken at show

private:
    void Subscribe(bool on);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Config::GameUIConfig* _uiConfig = nullptr;
    bool _closing = false;
};

} // namespace Game::UI::Hud
