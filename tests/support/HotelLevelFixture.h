#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "flow/LevelModules.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Level {
class ItemReceptionController;
class RoomController;
namespace Reception {
class ReceptionModule;
}
} // namespace Game::Level

namespace Game::Testing {

// A hotel played on its authored scene with its places built as the play state builds them:
// the scene, the game's timer driven every frame, the entity module, then the reception module.
// The guide is on, as in a fresh game.
class HotelLevelFixture : public HotelSceneFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the hotel from what is saved; `beforeModules` runs on the fresh game manager
    // before the places are built. False when the scene or its level view is missing.
    bool Play(int hotel, const std::function<void()>& beforeModules = {});
    // Leaves the level as a stopped game does: places disposed, the hotel scene unloaded, the
    // level's services gone. Saved values stay.
    bool Leave();

    Level::RoomController& Room(int number) const;
    Level::ItemReceptionController& Desk(int index) const;
    // Guests standing in a reception queue.
    int Queued(int queue) const;

    int hotel = 0;
    Engine::Ref<LevelView> levelView;
    std::unique_ptr<Core::Timer> timer;
    std::unique_ptr<Managers::HudManager> hudManager;
    std::unique_ptr<Injection::Injector> injector;
    Level::LevelModules modules;
    Level::Reception::ReceptionModule* reception = nullptr;
};

} // namespace Game::Testing
