/*
 * Keeps a stock pad's count, listeners, look and saved value in step. A use or a delivery changes
 * VisitsCount, then ApplyLook shows and saves it, then the guests are tested again. Uses are
 * listened for while stock is left and deliveries while there is room, so each handler switches
 * the other's listening back on at its end of the range. Start reads the pad's count, so LoadStock
 * has to fill it first.
 */
#include "places/venue/VenueStock.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemStockPad.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Venue {

using Config::ConstConfig;
using Events::EventManager;

void VenueStock::LoadStock(ItemStockPad& pad, int visitsCountMax, const Domain::GameModel& saved,
                           std::string_view venueId) {
    pad.VisitsCountMax = visitsCountMax;
    const int stock = saved.LoadVisitsCount(venueId, 0);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    pad.VisitsCount = std::clamp(stock, 0, std::max(0, visitsCountMax));
    if (pad.VisitsCount != stock)
        Engine::Log::Warning("Saved stock " + std::to_string(stock) + " of " + std::string(venueId) + " read as " +
                             std::to_string(pad.VisitsCount));
}

VenueStock::VenueStock(VenueStockKind kind) : _kind(kind) {}

VenueStock::~VenueStock() {
    Dispose();
}

void VenueStock::Start(GameManager& manager, ItemStockPad& pad, std::string venueId,
                       std::function<void()> checkGuests) {
    _manager = &manager;
    _pad = &pad;
    _venueId = std::move(venueId);
    _checkGuests = std::move(checkGuests);
    if (pad.IsMax()) {
        ListenUse(true);
    } else {
        ListenUse(pad.VisitsCount > 0);
        ListenDelivery(true);
    }
    ApplyLook();
}

void VenueStock::ListenPlayerIdle() {
    if (_listensIdle) return;
    _listensIdle = true;
    EventManager::Instance().onEvent(ConstConfig::Player_ON_IDLE, this, [this](const std::any&) { OnPlayerIdle(); });
}

void VenueStock::Dispose() {
    // Once Start has run the pad must still be alive here, as the handlers are taken off its
    // events.
    ListenUse(false);
    ListenDelivery(false);
    if (_listensIdle) EventManager::Instance().offEvent(ConstConfig::Player_ON_IDLE, this);
    _listensIdle = false;
}

void VenueStock::ListenUse(bool on) {
    if (!_pad || on == _listensUse) return;
    _listensUse = on;
    auto& use = _pad->*_kind.UseEvent;
    if (on)
        use += {this, &VenueStock::OnUse};
    else
        use -= {this, &VenueStock::OnUse};
}

void VenueStock::ListenDelivery(bool on) {
    if (!_pad || on == _listensDelivery) return;
    _listensDelivery = on;
    if (on)
        _pad->ITEM_FINISHED += {this, &VenueStock::OnItemFinished};
    else
        _pad->ITEM_FINISHED -= {this, &VenueStock::OnItemFinished};
}

void VenueStock::OnUse(ItemController*) {
    if (!_pad) return;
    // Tested before the count drops: a full pad has no delivery listener, and this use makes room
    // again.
    if (_pad->IsMax()) ListenDelivery(true);
    _pad->VisitsCount -= 1;
    if (_pad->VisitsCount <= 0) {
        _pad->VisitsCount = 0;
        ListenUse(false);
    }
    ApplyLook();
    if (_checkGuests) _checkGuests();
}

void VenueStock::OnItemFinished(ItemController*) {
    if (!_pad) return;
    if (_pad->VisitsCount <= 0) ListenUse(true);
    _pad->VisitsCount += VisitsPerDelivery;
    // Surplus is dropped: with a capacity of 24 and a stock of 20, a delivery gives 28 and is cut
    // to 24.
    if (_pad->VisitsCount >= _pad->VisitsCountMax) {
        _pad->VisitsCount = _pad->VisitsCountMax;
        ListenDelivery(false);
    }
    // Whoever delivered, this is the one count of the delivery.
    LoadResourceController::GetInstance().AwaitToDayTask(_kind.DailyTask);
    ApplyLook();
    if (_checkGuests) _checkGuests();
}

void VenueStock::OnPlayerIdle() {
    if (!_manager || !_pad || !_manager->Player || !_kind.FindNearestPad) return;
    ItemController* nearest = (_manager->*_kind.FindNearestPad)();
    // The idle event names no pad, so a stock answers only when its own pad is the one found
    // nearest.
    if (nearest == _pad && !_pad->IsMax()) _manager->FirePlayerTryDropInventory(_pad);
}

void VenueStock::ApplyLook() {
    if (!_pad) return;
    ItemStockView* view = _pad->StockView();
    const int stock = _pad->VisitsCount;
    auto show = [](const Engine::Ref<Engine::GameObject>& object, bool shown) {
        if (object) object->SetActive(shown);
    };
    if (_pad->IsMax()) {
        if (view) {
            show(view->Marker(), false);
            show(view->Holder(), false);
        }
    } else {
        if (stock % VisitsPerDelivery == 0) _manager->AddItem(_pad, true);
        if (view) {
            show(view->Marker(), true);
            show(view->Holder(), stock <= 0);
        }
    }
    if (view) {
        const int taken = _pad->VisitsCountMax - stock;
        const auto& pieces = view->StockObjects();
        // Pieces go from the front of the list: at 4 visits each, with a capacity of 16 and a
        // stock of 11, taken is 5, so piece 0 hides (5 < 4 fails) and piece 1 stays (5 < 8).
        for (size_t i = 0; i < pieces.size(); ++i)
            show(pieces[i], taken < _kind.VisitsPerObject * static_cast<int>(i + 1));
    }
    // Start also comes through here, so a stock clamped by LoadStock is written back at once.
    _manager->Model->SaveVisitsCount(_venueId, stock);
}

} // namespace Game::Level::Venue
