#pragma once

#include "characters/staff/CleanerUpdateState.h"

namespace Game::Level::Cleaner::CleanerState {

// The cleaner works a pad: it counts the pad's time down every frame; whoever takes the time
// from above 0 to 0 or less withdraws the pad and finishes it, once. A cleaner that finds the
// pad already finished by someone else goes home without finishing it again.
class CleanerCleaningState : public CleanerUpdateState {
public:
    explicit CleanerCleaningState(ItemController* item);

    void Initialize() override;
    void Dispose() override;
    void OnTick();

private:
    void FaceStall();
    void GoHome();

    ItemController* _item = nullptr;
    bool _cleaning = false;
};

} // namespace Game::Level::Cleaner::CleanerState
