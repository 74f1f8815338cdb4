/*
 * Scans the line from the front, sends one guest at most and closes the gap it leaves.
 */
#include "places/venue/VenueQueue.h"

#include "characters/common/UnitController.h"
#include "places/common/LineController.h"

namespace Game::Level::Venue {

UnitController* VenueQueue::SendFirstIdleGuest(LineController* line,
                                               const std::function<void(UnitController&)>& send) {
    if (!line) return nullptr;
    const int places = static_cast<int>(line->PlaceUnitMap.size());
    for (int index = 0; index < places; ++index) {
        UnitController* guest = line->PlaceUnitMap[index].second;
        // Empty places and busy guests are passed over: with 0 busy, 1 empty and 2 idle, the guest
        // at 2 is sent and RemoveCustomerAt(2) runs.
        if (!guest || !guest->IsIdle) continue;
        send(*guest);
        if (index == 0)
            line->RearrangeCustomersLine();
        else if (index == 1)
            line->RearrangeCustomersLine2();
        else
            line->RemoveCustomerAt(index);
        return guest;
    }
    return nullptr;
}

} // namespace Game::Level::Venue
