/*
 * Chooses the elevator's first lasting state and hands over to it at once. The order of the tests
 * matters: a missing next hotel outranks a saved purchase, and a purchase outranks the state of
 * the area. Only for an unbought elevator in a bought area does the hotel level decide.
 */
#include "places/elevator/ElevatorInitializeState.h"

#include <memory>
#include <string>

#include "data/config/GameUIConfig.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorHiddenState.h"
#include "places/elevator/ElevatorNoHotelSceneState.h"
#include "places/elevator/ElevatorPurchasedState.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Elevator::ElevatorState {

int ElevatorInitializeState::ConfiguredHotels() {
    // The loader's config is used when it has one; otherwise the config is loaded here, so the
    // count does not depend on the loader being ready.
    const Config::GameUIConfig* ui = LoadResourceController::GetInstance().UiConfig();
    return static_cast<int>((ui ? *ui : Config::GameUIConfig::Load()).Hotels.size());
}

void ElevatorInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_elevator->Model->Area);
    // With 3 hotels configured, the elevator in hotel 2 has next hotel 3 and passes the test
    // below, while the one in hotel 3 has 4 and is hidden.
    const int nextHotel = _elevator->Model->NextHotel;
    // Past the last configured hotel there is nowhere to go (the bound is the count itself: one
    // more would sell the last hotel an elevator leading nowhere).
    if (nextHotel > ConfiguredHotels()) {
        Engine::Log::Warning("Warning. Hotel Scene Index " + std::to_string(nextHotel) +
                             " not found in Build Settings");
        _elevator->SwitchToState(std::make_unique<ElevatorNoHotelSceneState>());
    } else if (_elevator->Model->IsPurchased) {
        _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
    } else if (area && area->Model->IsPurchased) {
        SwitchByLevel();
    } else {
        // Also taken when no area was found, since a null area counts as not bought.
        _elevator->SwitchToState(std::make_unique<ElevatorHiddenState>());
    }
}

} // namespace Game::Level::Elevator::ElevatorState
