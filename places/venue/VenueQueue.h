#pragma once

#include <functional>

namespace Game::Level {
class LineController;
class UnitController;
} // namespace Game::Level

namespace Game::Level::Venue {

// How a venue sends on the first idle guest of its queue.
struct VenueQueue {
    // The first guest in place order that stands idle at its place is handed to `send` (which
    // switches it on), then the queue closes up behind it: from the front it all moves up,
    // from the second place the third moves up, from further back its place is freed and the
    // guests behind it move up (so the place never keeps naming a guest that left). Returns
    // the guest sent, or null when none stands idle (or there is no queue).
    static UnitController* SendFirstIdleGuest(LineController* line, const std::function<void(UnitController&)>& send);
};

} // namespace Game::Level::Venue
