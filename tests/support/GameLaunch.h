#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/World.h"
#include "flow/Launch.h"

namespace Game {
class GameManager;
class GameStartBehaviour;
class LoadResourceController;
} // namespace Game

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

// The services hub as a fresh process has it: reset when made and again when dropped.
struct FreshServicesHub {
    FreshServicesHub();
    ~FreshServicesHub();
};

// A launch with a fresh services hub (made before the start scene wakes), and what play tests
// read of the played level through the hub.
class HotelLaunch : private FreshServicesHub, public GameLaunch {
public:
    explicit HotelLaunch(const std::filesystem::path& dataFolder) : GameLaunch(dataFolder, {}) {}
    HotelLaunch(const std::filesystem::path& dataFolder, Game::LaunchOptions options)
        : GameLaunch(dataFolder, std::move(options)) {}

    // In the play state with that hotel's scene loaded and its game manager in the hub.
    bool PlayingHotel(int hotel) const;
    static Game::LoadResourceController& Hub();
    Game::GameManager& Manager() const;
    // Saves that hotel as the played one and leaves play for its load, as the hotel switch does;
    // true once it plays (what was saved meanwhile is what its places are built from).
    bool LoadHotel(int hotel);
    // Hotel-1 play as a player well into it has it: every guide step of the hotel finished and
    // its intro flight seen, then the hotel loaded again from that save.
    bool PlayHotelOnePastItsGuide();
};

} // namespace TestSupport
