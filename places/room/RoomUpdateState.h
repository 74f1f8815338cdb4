#pragma once

#include <any>
#include <memory>

#include "framework/core/IObserver.h"
#include "places/common/PaymentStep.h"
#include "places/room/RoomState.h"

namespace Game::Managers {
class HudManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class ItemController;
}

namespace Game::Level::Room::RoomState {

// Shared by the bought states (available, occupied, used): the built room shown, the walls by
// level and decoration style, the upgrade offered by the order rule and paid chunk by chunk,
// and the tip of "RoomPayTip" for this room.
class RoomUpdateState : public RoomState, public ::Core::IObserver {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnObjectChanged(::Core::IObservable& observable) override;
    void SetInsideVisual(int visualIndex);
    virtual void UpdateRoomVisual(int visualIndex);
    void OnLvlChanged(int level);
    void CheckIsUpdatable(int progress);
    // The whole upgrade price is paid: the next level, saved at once, and the window to choose
    // its decoration.
    void OnUpgradePaid();
    void FloodNumClick(const std::any& payload);
    virtual void PayTip(const std::any& payload);

    // The next room of the area may be upgraded only behind the one before it: its predecessor
    // (number - 1, same area) has a higher level, or, for the first room, the area's last room
    // is bought at the same level.
    bool IsOrderRuleMet() const;
    // The tip of a stay with the tip addition, in single precision, truncated.
    static int StayTip(int stayFee, float additionTip);

    // The upgrade price still to pay when the state began (the full price of the chunk rule).
    int Price = 0;

protected:
    bool IsUpdatable(int progress) const;
    // Gate of each payment chunk: the upgrade rule (the order rule is not tested again).
    bool IsPaymentAllowed();
    void OpenUpgradeWindow(RoomController* room);

    Managers::HudManager* _hudManager = nullptr;
    Config::GameConfig* _config = nullptr;
    int _visualIndex = 0;
    bool _active = false;
    // Pays the upgrade price while the player stands on the pad; the pad itself is offered by
    // CheckIsUpdatable only.
    std::unique_ptr<PaymentStep> _payment;
};

} // namespace Game::Level::Room::RoomState
