#pragma once

#include <functional>

#include "data/config/EntityType.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class ItemController;
}

namespace Game::Level::Venue {

// The cleaning of a used stall or seat: its pad gets the player's cleaning time (with the
// character's cleaning-speed addition) or, with a bought cleaner of the serving kind, that
// cleaner's time, and is registered as work (ITEM_ADDED); when no other place of the kind is
// free, guests walking to the stock pad are told ("Event_WalkWayNoPlace"). A pad finished with
// its time used up makes the place available again; one finished with time left (a worker sent
// off it) is registered again and still listened to.
class VenueCleaning {
public:
    VenueCleaning() = default;
    ~VenueCleaning();
    VenueCleaning(const VenueCleaning&) = delete;
    VenueCleaning& operator=(const VenueCleaning&) = delete;

    // anyPlaceFree: whether another place of the kind is still free for a guest.
    void Start(GameManager& manager, const Config::GameConfig& config, ItemController& pad,
               Config::EntityType cleanerKind, bool anyPlaceFree, std::function<void()> cleaned);
    void Dispose();

    void OnItemFinished(ItemController* pad);

    static float CleaningTime(const GameManager& manager, const Config::GameConfig& config,
                              Config::EntityType cleanerKind);

private:
    GameManager* _manager = nullptr;
    ItemController* _pad = nullptr;
    std::function<void()> _cleaned;
};

} // namespace Game::Level::Venue
