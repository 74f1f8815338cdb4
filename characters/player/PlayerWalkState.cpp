/*
 * Moves the player by the stick, one step per clock tick. OnTick passes the camera yaw, figure yaw
 * and stick to Steer, which touches no state, then applies the turn, takes the step and decides
 * between walking on and idling. The speeds are copied from the player's model in Initialize; the
 * tick refreshes the walking speed but not the turn rate.
 */
#include "characters/player/PlayerWalkState.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"

namespace Game::Level::Player {

using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kTurnOnTheSpot = 90.0f; // at this heading difference or more, no step
constexpr float kNoDirection = 1e-5f;
constexpr int kFirstGuideStep = 0;
} // namespace

float PlayerWalkState::SignedAngle(float from, float to) {
    const float delta = to - from;
    // Subtracting whole turns brings the difference into one circle before the upper half is
    // folded over: from 350 to 10 the delta is -340, the floor is -1 and the result is 20. Exactly
    // 180 stays positive.
    float r = std::clamp(delta - 360.0f * std::floor(delta / 360.0f), 0.0f, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    return r;
}

PlayerWalkState::Steering PlayerWalkState::Steer(float cameraYaw, float figureYaw, Vector2 stick, float dt,
                                                 float turnRate, float walkSpeed) {
    Steering step;
    // With x as the first argument, a stick pushed straight up means the camera's own heading and
    // one pushed right means 90 more: camera yaw 45 and stick (1, 0) give 135.
    const float wanted = cameraYaw + std::atan2(stick.x, stick.y) * kRadToDeg;
    step.offset = SignedAngle(figureYaw, wanted);
    // A share of the remaining offset, capped at 1 so that a long frame cannot turn past the
    // wanted heading. A half-pushed stick, dt 0.02 and a turn rate of 10 give 0.25 * 0.02 * 10 =
    // 0.05.
    const float turn = std::clamp(stick.sqrMagnitude() * dt * turnRate, 0.0f, 1.0f);
    step.yaw = figureYaw + turn * step.offset;
    // Uses the offset from before the turn: with a full stick, 45 degrees off gives half the
    // walking speed, and 90 or more turns without moving.
    step.speed =
        stick.magnitude() * (1.0f - std::min(std::abs(step.offset) / kTurnOnTheSpot, 1.0f)) * walkSpeed;
    return step;
}

void PlayerWalkState::Initialize() {
    PlayerFindEntityState::Initialize();
    UnitView* view = _player->View.Get();
    if (view) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(true);
    }
    _walkSpeed = _player->Model->WalkSpeed;
    _turnRate = _player->Model->RotateSpeed;
    if (view) view->Walk(CarriedCount());
    LoadResourceController::GetInstance().CloseAreaUpWindow();
}

float PlayerWalkState::CameraYaw() const {
    const ::CameraController* rig = _gameView ? _gameView->CameraController.Get() : nullptr;
    const Engine::Transform* follow = rig ? rig->FollowTra.Get() : nullptr;
    return follow ? follow->localEulerAngles().y : 0.0f;
}

void PlayerWalkState::OnTick() {
    UnitView* view = _player->View.Get();
    const ::Joystick* joystick = _gameView ? _gameView->Joystick.Get() : nullptr;
    if (!view) return;
    const Vector2 stick = joystick ? joystick->GetInputVector() : Vector2{};
    const float dt = _timer->DeltaTime();
    Engine::Transform& figure = view->transform();
    const Vector3 euler = figure.localEulerAngles();
    if (_player->Model->WalkSpeed != _walkSpeed) _walkSpeed = _player->Model->WalkSpeed; // a mount changed it
    const Steering steering = Steer(CameraYaw(), euler.y, stick, dt, _turnRate, _walkSpeed);
    // Written before forward() is read, so the step follows the new heading.
    figure.SetLocalEulerAngles({0.0f, steering.yaw, euler.z});
    Vector3 direction = figure.forward();
    direction = direction.magnitude() > kNoDirection ? direction.normalized() : Vector3::zero();
    Vector3 step = direction * (steering.speed * dt);
    // Just the z part is dropped, so the player can still slide sideways along the door.
    if (step.z < 0.0f && _gameManager->IsPlayerStop) step.z = 0.0f;
    figure.SetPosition(figure.position() + step);
    // The guide's path line follows the player while it shows.
    if (Guide::AnimatedPathDrawer* path = LoadResourceController::GetInstance().PathNav.Get();
        path && path->IsVisible())
        path->DrawPath(figure.position());
    FadeSceneryAndCloseGuide(dt);

    // The switch comes after the move and the fading, so nothing in this tick works on a state
    // already replaced.
    if (IsJoystickTouched()) {
        if (RideView* ride = _player->Ride_View().Get()) ride->Ride();
        _player->FireWalk();
    } else {
        SwitchToIdle();
    }
}

void PlayerWalkState::FadeSceneryAndCloseGuide(float dt) {
    // Both jobs below share _walkTimer. The guide step needs 0.4 s within a single walk, as short
    // walks do not add up; once it is closed, later walks send the player's position every 0.2 s.
    if (!isFirstWalk) {
        _walkTimer += dt;
        if (_walkTimer < _guideInterval) return;
        isFirstWalk = true;
        LoadResourceController::GetInstance().CloseGuidStep(kFirstGuideStep);
        return;
    }
    // The closing walk leaves the timer at 0.4 or more, already past 0.2, so this return holds
    // until a new walk starts from zero.
    if (_walkTimer >= _alphaInterval) return; // the walk that closed the guide step fades nothing
    _walkTimer += dt;
    if (_walkTimer < _alphaInterval) return;
    _walkTimer = 0.0f;
    // OnTick has returned by now if there is no view, so none is tested for here.
    const Vector3 at = _player->View->transform().position();
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_ItemAlpha, std::any(at));
}

} // namespace Game::Level::Player
