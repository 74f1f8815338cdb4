/*
 * Walks the cleaner back to its own transform while still looking for work, once on entry and
 * again whenever a pad is added.
 */
#include "characters/staff/CleanerWalkHomeState.h"

#include <memory>

#include "characters/staff/CleanerIdleState.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"

namespace Game::Level::Cleaner::CleanerState {

CleanerWalkHomeState::CleanerWalkHomeState() : CleanerWalkState(nullptr, nullptr) {}

void CleanerWalkHomeState::Initialize() {
    // Set here and not in the constructor, because _cleaner is still null until it has been
    // injected.
    _tagItem = _cleaner->Transform();
    CleanerWalkState::Initialize();
    _listening = true;
    _gameManager->ITEM_ADDED += {this, &CleanerWalkHomeState::FindUsedItem};
    // Searching comes last because it may switch state at once, and Dispose must then find the
    // subscription in place to remove it.
    FindUsedItem(nullptr);
}

void CleanerWalkHomeState::Dispose() {
    if (_listening) {
        _listening = false;
        _gameManager->ITEM_ADDED -= {this, &CleanerWalkHomeState::FindUsedItem};
    }
    CleanerWalkState::Dispose();
}

void CleanerWalkHomeState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
}

} // namespace Game::Level::Cleaner::CleanerState
