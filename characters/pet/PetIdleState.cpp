/*
 * Keeps the pet seated and checks on each timer tick whether it should get up. The checks run in a
 * fixed order: the player's distance, then cash in a room, then the idle countdown. Each of them
 * leaves by switching to a PetStrollState, which returns to a fresh idle state at its end, so the
 * countdown starts over after each trip.
 */
#include "characters/pet/PetIdleState.h"

#include <memory>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/pet/PetStrollState.h"
#include "data/config/GameConfig.h"
#include "engine/core/Random.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/CashPileView.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"

namespace Game::Level::Pet {

namespace {
const UnitView* PlayerFigure(const GameManager& manager) {
    return manager.Player ? manager.Player->GetPlayerView() : nullptr;
}
} // namespace

void PetIdleState::Initialize() {
    // Without a player figure no new points are generated, and the later draw uses whatever list
    // the pet holds.
    if (const UnitView* player = PlayerFigure(*_gameManager))
        _pet->GenerateRandomPositions(player->Position(), StrollRadius, StrollPoints);
    if (PetUnitView* view = _pet->View.Get()) {
        // The agent stays off while the pet sits; PetWalkState turns it on again.
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        view->Sit();
    }
    _listening = true;
    _timer->TICK() += {this, &PetIdleState::OnTick};
}

void PetIdleState::Dispose() {
    if (!_listening) return;
    _listening = false;
    _timer->TICK() -= {this, &PetIdleState::OnTick};
}

void PetIdleState::OnTick() {
    if (!_listening || !_pet->View) return;
    // A true result means the state has already been switched, so the tick must stop there. The
    // countdown advances just on ticks where neither rule applies.
    if (FollowPlayer() || RunToRoom()) return;
    CountDownToStroll();
}

bool PetIdleState::FollowPlayer() {
    const UnitView* player = PlayerFigure(*_gameManager);
    if (!player) return false;
    const Engine::Vector3 at = player->Position();
    // A pet exactly at the follow distance stays seated.
    if (Engine::Vector3::Distance(_pet->View->Position(), at) <= _config->PetToPlayerDistance) return false;
    // The goal is fixed at this moment: a player at x = 10 gives x = 11.2, even if the player
    // moves on. The next idle state measures the distance again.
    _pet->SwitchToState(std::make_unique<PetStrollState>(Engine::Vector3{at.x + BesidePlayer, at.y, at.z},
                                                         _config->PetRunToPlayerSpeed, false));
    return true;
}

bool PetIdleState::RunToRoom() {
    const RoomController* room = _gameManager->FindRoomEntity();
    if (!room || !room->View) return false;
    const CashPileView* pile = room->View->CashPileView().Get();
    const Engine::Transform* point = room->View->CustomerPosition.Get();
    // Cash equal to one pack is enough: with packs of 50, 49 keeps the pet seated and 50 sends it
    // off.
    if (!pile || !point || room->Model->Cash < pile->DollarsPerPack()) return false;
    _pet->SwitchToState(std::make_unique<PetStrollState>(point->position(), _config->PetRunToRoomSpeed, true));
    return true;
}

void PetIdleState::CountDownToStroll() {
    _idleTime -= _timer->DeltaTime();
    if (_idleTime > 0.0f) return;
    const auto& points = _pet->GetRandomPositions;
    if (points.empty()) {
        // Nowhere to stroll to: sit another while.
        _idleTime = IdleSeconds;
        return;
    }
    // The draw relies on Range leaving out its upper bound: with five points the valid indices are
    // 0 to 4.
    const Engine::Vector3 target = points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
    _pet->SwitchToState(std::make_unique<PetStrollState>(target, _config->PetStrollSpeed, false));
}

} // namespace Game::Level::Pet
