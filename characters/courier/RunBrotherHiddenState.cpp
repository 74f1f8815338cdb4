/*
 * Strips the courier of goods, hire and job, then takes its figure out of sight. The goods go
 * first, through their own remove events, so their owner can dispose of them. The flags are reset
 * even when there is no figure.
 */
#include "characters/courier/RunBrotherHiddenState.h"

#include "characters/courier/RunBrotherController.h"
#include "characters/goods/InventoryController.h"
#include "engine/core/Transform.h"
#include "flow/LevelView.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherHiddenState::Initialize() {
    if (!_run->InventoryControllers.empty()) {
        // A copy: the goods' owner takes each out of the list as it is removed.
        const std::vector<InventoryController*> carried = _run->InventoryControllers;
        for (InventoryController* good : carried)
            if (good) good->FireRemove();
        _run->Inventories = 0;
        _run->InventoryControllers.clear();
        // The stacking heights go back to 0 together with the emptied list.
        _run->totalPositionY = 0.0f;
        _run->prevPositionY = 0.0f;
    }
    _run->IsPurchased = false;
    _run->IsWork = false;
    _run->HideMarker();
    RunBrotherUnitView* figure = _run->UnitView.Get();
    if (!figure) return;
    // Hidden before the move, so the jump to the exit is not seen.
    figure->Hide();
    if (const ::LevelView* level = LevelViewOrNull())
        if (const Engine::Transform* exit = level->UnitRemovePoint().Get()) figure->SetPosition(exit->position());
}

} // namespace Game::Level::RunBrother::RunBrotherStates
