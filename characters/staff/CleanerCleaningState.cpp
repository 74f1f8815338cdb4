/*
 * Works a pad down and then sends the cleaner home. Initialize switches the agent off, picks the
 * pose (feeding for a horse park cleaner, cleaning for the others) and subscribes OnTick. The
 * Duration lives in the pad's model, so several workers on one pad shorten it together. Both ways
 * out of the tick lead through GoHome.
 */
#include "characters/staff/CleanerCleaningState.h"

#include <memory>

#include "characters/common/CleanerUnitView.h"
#include "characters/staff/CleanerWalkHomeState.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseMewsController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

namespace {
constexpr int BoostedVariant = 3;
// Stalls numbered up to this one lie on the waiter's left.
constexpr int LastLeftStall = 4;
} // namespace

CleanerCleaningState::CleanerCleaningState(ItemController* item) : _item(item) {}

void CleanerCleaningState::Initialize() {
    CleanerUpdateState::Initialize();
    CleanerUnitView* figure = _cleaner->UnitView();
    if (figure) {
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        if (_cleaner->Model->IsHorseParkCleaner) {
            FaceStall();
            figure->FeedHorse();
        } else {
            // While IsChickenBloodIng is set, variant 3 replaces the one chosen by the cleaner's
            // level.
            figure->Clean(LoadResourceController::IsChickenBloodIng ? BoostedVariant : _cleaner->Model->Lvl);
            figure->PlayClearVfx(true);
        }
    }
    _cleaning = true;
    _timer->TICK() += {this, &CleanerCleaningState::OnTick};
}

void CleanerCleaningState::FaceStall() {
    auto* stall = dynamic_cast<ItemHorseMewsController*>(_item);
    CleanerUnitView* figure = _cleaner->UnitView();
    if (!stall || !figure) return;
    // Stall 4 gives yaw -90 and stall 5 gives yaw 90. A pad that is not a stall has returned
    // above, leaving the heading as it was.
    figure->transform().SetEulerAngles({0.0f, stall->Number <= LastLeftStall ? -90.0f : 90.0f, 0.0f});
    if (stall->View)
        if (UnitView* horse = stall->View->HorseUnitView().Get()) horse->Eat();
}

void CleanerCleaningState::Dispose() {
    // The flag makes the unsubscription happen once, even if Dispose is called again or without
    // Initialize.
    if (_cleaning) {
        _cleaning = false;
        _timer->TICK() -= {this, &CleanerCleaningState::OnTick};
    }
    CleanerUpdateState::Dispose();
}

void CleanerCleaningState::OnTick() {
    if (!_cleaning) return;
    ItemModel& progress = _item->Model();
    if (progress.Duration <= 0.0f) {
        // Finished by another worker meanwhile: its finish was the one.
        GoHome();
        return;
    }
    progress.Duration -= _timer->DeltaTime();
    progress.SetChanged();
    // Only the worker whose step crosses zero gets past this line: if the player takes the pad
    // from 0.02 to -0.01, the cleaner's next tick ends in the branch above.
    if (progress.Duration > 0.0f) return;
    // Withdrawn before the walk home searches the registry again.
    _gameManager->RemoveItem(_item);
    _item->FireItemFinished();
    GoHome();
}

void CleanerCleaningState::GoHome() {
    _cleaner->SwitchToState(std::make_unique<CleanerWalkHomeState>());
}

} // namespace Game::Level::Cleaner::CleanerState
