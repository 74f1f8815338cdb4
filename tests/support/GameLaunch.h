#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/World.h"
#include "framework/flow/Launch.h"

namespace Game {
class GameStartBehaviour;
}

namespace TestSupport {

// One launch of the game, as one process start would make it: a fresh world, the stored
// preferences of the data folder, the start scene. Frames run the way the headless game runs
// them (network answers land on the next frame).
class GameLaunch {
public:
    static constexpr int kLaunchFrames = 600; // ten seconds of game time

    GameLaunch(const std::filesystem::path& dataFolder, Game::LaunchOptions options);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    bool RunUntil(const std::function<bool()>& predicate, int frames = kLaunchFrames);
    Game::GameStartBehaviour* Start() const;
    // In the play state with hotel 1 loaded.
    bool Playing() const;

    Engine::World world;
    bool loaded = false;
};

} // namespace TestSupport
