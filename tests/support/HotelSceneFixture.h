#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/core/Context.h"
#include "flow/GameView.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {

// A hotel played headless on its authored scene: the shipped tables, fresh saved values, a
// game manager on them, the root context the places are built from (game manager, tuning
// values, a game view with a camera rig) and the services hub pointing at that level.
class HotelSceneFixture : public GameManagerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the shipped place tables (all of them, as the game does).
    static void LoadShippedTables();
    // Loads the hotel's scene (its build index is its number); the log of the load is kept.
    bool LoadHotel(int hotel);
    // Saves what a fresh game of the hotel starts from, then builds the game manager.
    void StartLevel(int hotel);

    bool RunUntil(int frames, const std::function<bool()>& predicate);
    void RunFrames(int frames);

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::LogCapture> loadLog;
    std::unique_ptr<GameManager> manager;
    std::unique_ptr<Injection::Context> root;
    Engine::Ref<Engine::GameObject> startScene;
    Engine::Ref<UI::GameView> gameView;
};

} // namespace Game::Testing
