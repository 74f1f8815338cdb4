#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/tables/progression/TaskType.h"
#include "places/common/ItemController.h"

namespace Game {
class GameManager;
}
namespace Game::Domain {
class GameModel;
}
namespace Game::Level {
class ItemStockPad;
}

namespace Game::Level::Venue {

// How a stock venue's pad differs (the horse park's saddles, the bonfire yard's wood).
struct VenueStockKind {
    // The pad's event raised when a guest takes one visit's worth.
    ItemController::Callback ItemController::*UseEvent = nullptr;
    // Stock visits per stock piece shown (a saddle per visit, a piece of wood per 4).
    int VisitsPerObject = 1;
    // Counted once per delivery.
    Config::TaskType DailyTask = Config::TaskType::None;
    // The pad next to the idle player, if any.
    ItemController* (GameManager::*FindNearestPad)() const = nullptr;
};

// The stock pad of a bought stock venue: every guest's use takes one visit, every delivery
// (ITEM_FINISHED, by the player or a worker alike) adds 8 up to the capacity and counts the
// daily task once; after each change the stock pieces, marker and holder show the stock, the
// pad is offered for refilling at every multiple of 8 below the capacity, the stock is saved and
// the venue re-tests its waiting guests. The idle player next to a stock that is not full is
// offered to drop its carried goods there.
class VenueStock {
public:
    static constexpr int VisitsPerDelivery = 8;

    // The saved stock of the venue, clamped to 0 ... capacity (a value outside is logged).
    static void LoadStock(ItemStockPad& pad, int visitsCountMax, const Domain::GameModel& saved,
                          std::string_view venueId);

    explicit VenueStock(VenueStockKind kind);
    ~VenueStock();
    VenueStock(const VenueStock&) = delete;
    VenueStock& operator=(const VenueStock&) = delete;

    // Listens to the pad as its stock requires and shows the stock (steps of the venue's entry).
    void Start(GameManager& manager, ItemStockPad& pad, std::string venueId, std::function<void()> checkGuests);
    // From then on the idle player is offered the drop.
    void ListenPlayerIdle();
    void Dispose();

    void OnUse(ItemController* pad);
    void OnItemFinished(ItemController* pad);
    void OnPlayerIdle();
    // Marker, holder, stock pieces, refill offer and the saved stock.
    void ApplyLook();

private:
    void ListenUse(bool on);
    void ListenDelivery(bool on);

    VenueStockKind _kind;
    GameManager* _manager = nullptr;
    ItemStockPad* _pad = nullptr;
    std::string _venueId;
    std::function<void()> _checkGuests;
    bool _listensUse = false;
    bool _listensDelivery = false;
    bool _listensIdle = false;
};

} // namespace Game::Level::Venue
