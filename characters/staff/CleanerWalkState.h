#pragma once

#include "characters/staff/CleanerUpdateState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Game::Level::Cleaner::CleanerState {

// A cleaner walking to a target (a pad, or its station): it follows the target when it moves
// by more than 0.5, takes a new level's look and speed on the next frame, and reaches the
// target once its figure has stood there for the figure's stable time.
class CleanerWalkState : public CleanerUpdateState {
public:
    // item: the pad walked to (null for the station); target: where it lies.
    CleanerWalkState(ItemController* item, Engine::Ref<Engine::Transform> target);

    void Initialize() override;
    void Dispose() override;
    void OnTick();

    virtual void OnReachDistance() = 0;
    // A pad that needs no more work turns the cleaner home.
    virtual void CheckItemUsed() = 0;

protected:
    // The walk animation of the cleaner's level, or the booster's while it runs.
    void PlayWalk();
    Engine::Ref<Engine::Transform> Target() const;

    ItemController* _Item = nullptr;
    Engine::Ref<Engine::Transform> _tagItem;
    Engine::Vector3 _tagItemPos;
    float timeAtDestination = 0.0f;
    int thislv = 0;

private:
    bool _walking = false;
};

} // namespace Game::Level::Cleaner::CleanerState
