/*
 * Adds a desk stance and the closing of a guide step to the inherited countdown. Pose runs at the
 * end of the base Initialize, and Dispose lets the base finish before it turns to the guide.
 */
#include "characters/player/PlayerReceptionState.h"

#include <optional>

#include "characters/common/PlayerController.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Player {

namespace {

constexpr int kReceptionGuideStep = 4;

// Where the player stands behind the desk in each hotel; other hotels leave the player be.
std::optional<Engine::Vector3> DeskPlace(int hotel) {
    switch (hotel) {
    case 1: return Engine::Vector3{0.0f, 0.2f, -4.5f};
    case 2: return Engine::Vector3{0.0f, 1.7f, 1.1f};
    case 3: return Engine::Vector3{0.0f, 8.5f, 10.0f};
    default: return std::nullopt;
    }
}

} // namespace

void PlayerReceptionState::Pose() {
    Face(180.0f);
    if (!_player->View) return;
    _player->View->Reception();
    // In a hotel without a place the figure is still turned and posed, but stays where it stopped.
    if (const auto place = DeskPlace(_gameManager->Model->Hotel())) _player->View->SetPosition(*place);
}

void PlayerReceptionState::Dispose() {
    // The base call holds the clock unsubscription; without it OnTick would stay registered for a
    // state that has ended.
    PlayerItemState::Dispose();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (!hub.IsHasGuid(kReceptionGuideStep)) hub.CloseGuidStep(kReceptionGuideStep);
}

} // namespace Game::Level::Player
