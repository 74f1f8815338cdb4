#include "characters/goods/InventoryFlyState.h"

#include "characters/goods/InventoryController.h"
#include "engine/tween/Tweens.h"

namespace Game::Level {

void InventoryFlyState::Initialize() {
    InventoryView* view = _inventory->View.Get();
    if (!view) return;
    // The end reaches the good, not this state, which may be gone by then; a destroyed view ends
    // the move without an end, and a good disposed of hears nothing more.
    InventoryController* good = _inventory;
    std::weak_ptr<const int> alive = good->Lifetime();
    Engine::Tweens::DOMove(view->transform(), EndPosition, FlightTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([good, alive] {
            if (!alive.expired()) good->FireFlyEnd();
        });
}

} // namespace Game::Level
