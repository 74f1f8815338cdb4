#pragma once

#include "characters/guests/UnitWalkState.h"
#include "data/config/EntityType.h"

namespace Game::Level::Unit {

// A guest walking to the stock pad of the horse park (HorsePark) or the bonfire yard
// (Bonfire). There it takes a free stall (clearing its free flag) or a seat index (raising the
// seat's count) while the stock lasts and goes to take its good (UnitInSpecialState); else it
// queues at the venue, or goes to the toilet (0.9) or the exit. On the way, word that no place
// or no stock is left ("Event_WalkWayNoPlace") sends it to the toilet.
class UnitWalkToSpecialState : public UnitWalkState {
public:
    explicit UnitWalkToSpecialState(Config::EntityType type) : Type(type) {}

    void Initialize() override;
    void Dispose() override;

    Config::EntityType Type;

protected:
    void OnReachDistance() override;

private:
    void ReachBonfire();
    void ReachHorsePark();
    bool _listening = false;
};

} // namespace Game::Level::Unit
