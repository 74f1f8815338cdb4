#pragma once

#include "places/bar/BarState.h"

class LevelView;

namespace Game::Core {
class Timer;
}
namespace Game::Level {
class ItemController;
class UnitController;
} // namespace Game::Level

namespace Game::Level::Bar::BarStates {

// The bought bar serves its queue one guest at a time. A guest arriving at its place starts a
// service unless one is running: the counter pad gets the serving time and is registered (the
// player serves it standing there); a hired bartender counts it down by itself each frame and
// plays its serving animation. At the end the first idle guest of the queue pays the fee with
// the tip share and walks out, and the guests behind it move up (and announce themselves
// again when they arrive, which starts the next service).
class BarPurchasedState : public BarState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // Whether a service is running (a guest's arrival started it).
    bool IsServing() const { return _unit != nullptr; }

private:
    void OnUnitArrived(UnitController* unit);
    void OnTick();
    void OnItemFinished(ItemController* pad);
    bool IsBartenderHired() const;
    void SendCustomerOut(UnitController& unit);

    ::LevelView* _levelView = nullptr;
    Core::Timer* _timer = nullptr;
    // Only marks that a service runs; never read as a guest (it may have left since).
    const UnitController* _unit = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Bar::BarStates
