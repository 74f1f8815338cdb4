#pragma once

#include "characters/player/PlayerState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Player {

// Base of the states that work a pad while the player stands on it: the pad's progress counts
// down by the frame time with a haptic pulse every 0.2 s, the pad is finished once (removed,
// ITEM_FINISHED) and the player stands again. Touching the joystick walks off, putting a pad
// with progress left back among the used pads.
class PlayerItemState : public PlayerState {
public:
    static constexpr float _hapticInterval = 0.2f;

    explicit PlayerItemState(ItemController& item) : _item(&item) {}

    void Initialize() override;
    void Dispose() override;

    // Returns the pad to the used pads (announced); nothing in the game calls it.
    void PutItemBack();

protected:
    // One tick of work on the pad.
    virtual void PlayerOnItem();
    virtual void OnItemFinished();
    // The character's stance on this kind of pad.
    virtual void Pose() {}
    // Faces the given world yaw.
    void Face(float worldYaw);

    ItemController* _item;
    float _hapticTimer = 0.0f;

private:
    void OnTick();
    bool IsDone() const;
};

} // namespace Game::Level::Player
