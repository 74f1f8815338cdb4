/*
 * Holds the VIP at its home point while two subscriptions run side by side. The player's idle
 * event checks distance and room supply and may open the offer window. The one-second tick counts
 * down a wait kept in the game model, not in this state, and sends the VIP away unserved when it
 * runs out. Dispose drops both subscriptions but leaves the hub's VIP flag as it is.
 */
#include "characters/vip/VipIdleState.h"

#include <cmath>

#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerView.h"
#include "characters/vip/VipController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/GuideMode.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/VipHubMediator.h"

namespace Game::Level::Vip {

using Config::ConstConfig;

void VipIdleState::Initialize() {
    ShowMarker(true);
    if (VipUnitView* figure = Figure()) {
        figure->Idle(0);
        // The agent stays off while the VIP stands here; VipWalkState::Initialize turns it on
        // again for the next walk.
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->transform().SetEulerAngles({0.0f, HomeYaw, 0.0f});
    }
    Events::EventManager::Instance().onEvent(ConstConfig::Player_ON_IDLE, this,
                                             [this](const std::any& payload) { OnPlayerIdle(payload); });
    _listening = true;
    _timer->ONE_SECOND_TICK() += {this, &VipIdleState::OnSecond};
    // The hub shows the VIP button (and starts the wait from its own tuning); the VIP's own wait
    // is what counts.
    LoadResourceController::GetInstance().HasVipGuest(true);
    // Has to come after the hub call, or the hub's own starting value would replace this one.
    _gameManager->Model->TimesModel().Ref_Time_Vip = _config->VIPHideTime;
}

void VipIdleState::Dispose() {
    if (!_listening) return;
    _listening = false;
    Events::EventManager::Instance().offEvent(ConstConfig::Player_ON_IDLE, this);
    _timer->ONE_SECOND_TICK() -= {this, &VipIdleState::OnSecond};
}

void VipIdleState::OnPlayerIdle(const std::any&) {
    const PlayerView* player = _gameManager->Player ? _gameManager->Player->GetPlayerView() : nullptr;
    const ::Joystick* joystick = PlayerJoystick();
    const VipView* view = _vip->View.Get();
    const Engine::GameObject* marker = view ? view->Marker.Get() : nullptr;
    // A missing joystick does not block the offer, but a disabled one does, as during the guided
    // walk in.
    if (!player || !marker || (joystick && !joystick->enabled())) return;
    const Engine::Vector3 at = player->Position();
    const Engine::Vector3 mark = marker->transform().position();
    const float dx = at.x - mark.x;
    const float dz = at.z - mark.z;
    // Flat distance, height ignored: offsets of 3 and 4 give 5, which is within reach for a radius
    // of 5 or more.
    if (std::sqrt(dx * dx + dz * dz) > _config->PlayerVipItemRadius) return;
    // Nothing is offered that could not be given: serving needs a bought room.
    if (!_vip->CanTakeRoom()) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The player can stop here repeatedly, so a window already open is not opened twice.
    if (hub.mHudManager == nullptr || hub.mHudManager->IsAdditionalHud<UI::Hud::VipHubMediator>()) return;
    hub.mHudManager->ShowAdditional<UI::Hud::VipHubMediator>();
}

void VipIdleState::OnSecond() {
    _isShow = GuideSettled();
    if (!_isShow || _vip->IsPlayAd || _vip->IsWork) return;
    int& wait = _gameManager->Model->TimesModel().Ref_Time_Vip;
    // Paused seconds return before this line and cost nothing. A wait of 3 goes 2, 1, 0, and the
    // VIP leaves on the third counted second.
    --wait;
    if (wait > 0) return;
    wait = _config->VIPHideTime;
    LoadResourceController::GetInstance().HasVipGuest(false);
    Config::GuideMode mode;
    mode.id = GuideStep;
    mode.value = false;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_GuidItemGroup, mode);
    _vip->IsLeave = true;
    // VipWalkState drops coins only while IsWork is set, so an unserved VIP pays nothing on its
    // way out.
    _vip->IsWork = false;
    _vip->WalkToRemove();
}

} // namespace Game::Level::Vip
