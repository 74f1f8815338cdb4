#pragma once

#include "framework/ui/Mediator.h"
#include "services/hud/RoomUpgradeHudView.h"

namespace Game::Level {
class RoomController;
}

namespace Game::UI::Hud {

// The room-upgrade window, opened by a room whose upgrade is paid, with that room. Declared
// here with its argument; the window (the decoration choice) is not built yet.
class RoomUpgradeHudMediator : public Game::Core::UI::Mediator<RoomUpgradeHudView> {
public:
    explicit RoomUpgradeHudMediator(Game::Level::RoomController* room) : Room(room) {}
    void Show() override {}
    void Hide() override {}

    Game::Level::RoomController* Room = nullptr;
};

} // namespace Game::UI::Hud
