#pragma once

#include <memory>

#include "places/area/AreaState.h"

namespace Game::Level {
class ItemController;
class PaymentStep;
} // namespace Game::Level

namespace Game::Level::Area {

// An area offered for purchase: each step on its pad pays one chunk of cash or
// starts one delivery of goods; the step after both are done buys the area
// (never the paying step).
class AreaReadyToPurchaseState : public AreaState {
public:
    AreaReadyToPurchaseState();
    ~AreaReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;

    int Price = 0;
    bool isgoon = false;
    bool is_reducash = false;
    bool isreduother = false;

private:
    void OnPlayerOnItem(ItemController* pad);
    bool PayCash();
    bool DeliverGoods();
    void Purchase();
    // A delivery flown by the goods exchange has landed (or failed): count it,
    // free the pad.
    void OnDelivered(std::size_t row, bool delivered);

    std::unique_ptr<PaymentStep> _payment;
    // Dropped with the state, so a delivery answering after the state ended
    // changes nothing.
    std::shared_ptr<AreaReadyToPurchaseState*> _alive;
    bool _subscribed = false;
};

} // namespace Game::Level::Area
