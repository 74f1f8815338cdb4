#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level {

class RouteView;
class UnitController;

// A queue of guests over a route of standing places, front first. It only records who stands
// where and moves guests up when the front is served; who joins and who is served belongs to
// the place and to the guests' own states. It refers to guests, never owns them.
class LineController {
public:
    using Place = Engine::Ref<Engine::Transform>;
    // Place -> the guest standing there (null: free), in route order for the queue's life.
    using PlaceMap = std::vector<std::pair<Place, UnitController*>>;

    // One free place per point of the route, in route order.
    explicit LineController(const RouteView& route);

    PlaceMap PlaceUnitMap;

    // The first free place in queue order; null when the queue is full.
    Place GetAvailablePlace() const;
    // The guest on the front place (null when the front is free, whatever stands behind).
    UnitController* GetFirstCustomer() const;
    // The guest on the place at that position; null for a free place or a position outside.
    UnitController* GetCustomer(int index) const;
    // Every guest moves up one place and walks there; the front guest leaves the queue, the
    // last place ends free, a gap stays a gap one place further forward.
    void RearrangeCustomersLine();
    // After the guest on the second place has left: the third moves to the second; the front
    // and the places after the third are not touched.
    void RearrangeCustomersLine2();
    // A guest sent on from the place at `index` (the third or further back, venues serving the
    // first idle guest): that place is freed and every guest behind it moves up one place.
    void RemoveCustomerAt(int index);

private:
    // Guests from the place at `from` on each move to the place before; the last ends free.
    void MoveUpFrom(int from);
    static void WalkTo(UnitController* unit, const Place& place);
};

} // namespace Game::Level
