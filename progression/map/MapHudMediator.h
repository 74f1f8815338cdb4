#pragma once

#include "framework/ui/Mediator.h"
#include "progression/map/MapHudView.h"
#include "progression/map/OpenMapId.h"

namespace Game::UI::Hud {

// The world map window, opened with the hotels it opens from and shows. Declared here with
// its argument; the map itself is not built yet (its view is not in the start scene).
class MapHudMediator : public Game::Core::UI::Mediator<MapHudView> {
public:
    explicit MapHudMediator(OpenMapId openMapId) : Id(openMapId) {}
    void Show() override {}
    void Hide() override {}

    OpenMapId Id;
};

} // namespace Game::UI::Hud
