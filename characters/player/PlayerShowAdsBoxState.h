#pragma once

#include "characters/player/PlayerState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Player {

// The player stopped on an advert prize box: its offer window opens (the box's kind, its ride
// noted for the window) and the player waits. A granted advert finishes the box and stands
// the player again; closing the window without one leaves through the pause the window starts.
class PlayerShowAdsBoxState : public PlayerState {
public:
    explicit PlayerShowAdsBoxState(ItemController& item) : _item(&item) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdsFireItemFinished();

    ItemController* _item;
};

} // namespace Game::Level::Player
