/*
 * Drives a walk to a fixed end point, shared by the states that differ only in what follows
 * arrival. Initialize starts the nav agent and, while the guide step is open, points the camera at
 * the VIP. Each tick may drop a coin and then tests for arrival, which calls the derived
 * OnReachDistance. Dispose unsubscribes and schedules the camera's return to the player.
 */
#include "characters/vip/VipWalkState.h"

#include <any>
#include <cmath>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerView.h"
#include "characters/vip/VipController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"

namespace Game::Level::Vip {

using Config::ConstConfig;

namespace {
// Where the scenery turns see-through while the camera follows the VIP in from the exit.
constexpr Engine::Vector3 FollowAlphaPoint{0.0f, 0.0f, -16.0f};
// Compared with a squared distance, so no root is needed: it stands for a move of 0.00001 units.
constexpr float StillMoveSquared = 1e-10f;
} // namespace

void VipWalkState::Initialize() {
    VipUnitView* figure = Figure();
    if (!GuideSettled() && figure) {
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_ItemAlpha, std::any(FollowAlphaPoint));
        if (::CameraController* camera = Camera()) {
            camera->PlayerTransform = Engine::Ref<Engine::Transform>(&figure->transform());
            camera->SetTargetNoTween(camera->PlayerTransform, true);
        }
    }
    // Any new walk ends the advert pause that holds the idle countdown.
    _vip->IsPlayAd = false;
    ShowMarker(false);
    if (figure) {
        figure->Walk(0);
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) {
            // The idle and in-room states turn the agent off, so it must be on before it is given
            // a destination.
            agent->SetEnabled(true);
            agent->SetDestination(_endPosition);
        }
        // Start point for the standing-still test in Arrived.
        const Engine::Vector3 at = figure->Position();
        _lastX = at.x;
        _lastZ = at.z;
    }
    _listening = true;
    _timer->TICK() += {this, &VipWalkState::OnTick};
}

void VipWalkState::Dispose() {
    if (!_listening) return;
    _listening = false;
    _timer->TICK() -= {this, &VipWalkState::OnTick};
    // Behind the listening guard, so a second Dispose cannot schedule another return.
    GiveCameraBack();
}

// The call outlives this state (and maybe the VIP), so it holds only what lives as long as the
// level, and the level view's death kills it.
void VipWalkState::GiveCameraBack() const {
    UI::GameView* gameView = GameViewOrNull();
    ::LevelView* levelView = LevelViewOrNull();
    ::CameraController* camera = Camera();
    if (!gameView || !levelView || !camera || !_gameManager->Player) return;
    const PlayerView* player = _gameManager->Player->GetPlayerView();
    // On ordinary walks the camera is already on the player and nothing is scheduled.
    if (!player || camera->PlayerTransform.Get() == &player->transform()) return;
    GameManager* gameManager = _gameManager;
    Engine::Tweens::DelayedCall(CameraBackSeconds,
                                [gameView, gameManager] {
                                    // VipHiddenState::OnGuideVip disabled the joystick. It comes
                                    // back even if the camera or the player's view is gone by now.
                                    if (::Joystick* joystick = gameView->Joystick.Get()) joystick->SetEnabled(true);
                                    ::CameraController* rig = gameView->CameraController.Get();
                                    // Fetched again when the call fires, because the player may
                                    // have changed or gone during the delay.
                                    PlayerView* view =
                                        gameManager->Player ? gameManager->Player->GetPlayerView() : nullptr;
                                    if (!rig || !view) return;
                                    rig->PlayerTransform = Engine::Ref<Engine::Transform>(&view->transform());
                                    rig->SetTargetNoTween(rig->PlayerTransform, true);
                                    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_ItemAlpha,
                                                                                   std::any(view->Position()));
                                })
        .SetTarget(Engine::Tweens::TargetOf(*levelView));
}

void VipWalkState::OnTick() {
    VipUnitView* figure = Figure();
    if (!_listening || !figure) return;
    if (_vip->IsWork && _gameManager->IsVIPFlyCash) DropCoin();
    // Kept last, since OnReachDistance may switch the VIP to another state.
    if (Arrived(*figure)) OnReachDistance();
}

// The tick that fills the timer only arms the drop; the next one pays and adds no time. With a
// wait of 1 s and 0.25 s ticks, four ticks fill it and the fifth pays.
void VipWalkState::DropCoin() {
    if (!_isDrop) {
        _dropTimer += _timer->DeltaTime();
        if (_dropTimer >= _config->VIPDropvelocity) _isDrop = true;
        return;
    }
    _isDrop = false;
    _dropTimer = 0.0f;
    VipCustmerModel& model = *_vip->Model;
    model.Cash += model.Fee;
    model.SetChanged();
}

// Height is ignored. A VIP 0.04 away has arrived at once; one halted 0.6 away arrives after 1 s of
// stillness; one stuck 3 away has not arrived however long it stands.
bool VipWalkState::Arrived(const VipUnitView& figure) {
    const Engine::Vector3 at = figure.Position();
    const float dx = at.x - _endPosition.x;
    const float dz = at.z - _endPosition.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    bool arrived = false;
    const float mx = at.x - _lastX;
    const float mz = at.z - _lastZ;
    // Measured from the last recorded point, not the previous tick, so a very slow creep adds up
    // and still counts as movement.
    if (mx * mx + mz * mz < StillMoveSquared) {
        _stillTime += _timer->DeltaTime();
        if (_stillTime >= StuckSeconds && distance < StuckDistance) {
            arrived = true;
            _stillTime = 0.0f;
        }
    } else {
        _lastX = at.x;
        _lastZ = at.z;
        _stillTime = 0.0f;
    }
    return arrived || distance <= ArrivalDistance;
}

} // namespace Game::Level::Vip
