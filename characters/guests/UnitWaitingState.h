#pragma once

#include <any>

#include "characters/guests/UnitState.h"

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Unit {

// A guest at its room. Without a need it goes in on the next tick (UnitInRoomState, the room
// occupied). With a need it waits at the door until the good is handed over ("SpecialNeedState"
// with None): the hotel earns the tip (with the cash fly-in when the player brought it) and the
// guest walks on to its point for the room's level. The room counts as occupied from here.
class UnitWaitingState : public UnitState {
public:
    explicit UnitWaitingState(bool hasNeed) : _hasNeed(hasNeed) {}

    void Initialize() override;
    // A need still open (the level torn down) is settled: the tip is paid and saved once, with
    // no fly-in and no switch of the guest.
    void Dispose() override;

    // The tip of a met need: SpecialTip x SpecialTipRate, truncated toward zero.
    static int Tip(int specialTip, float specialTipRate);

private:
    void OnTick();
    void OnOwnerOver(const std::any& payload);
    void OnSpecialNeedState(const std::any& payload);
    // Clears the need, pays the tip to the hotel being played and saves it.
    void SettleNeed(bool withFlyIn);

    bool _hasNeed;
    bool isplayerOver = true;
    bool _listening = false;
    RoomController* _room = nullptr;
};

} // namespace Game::Level::Unit
