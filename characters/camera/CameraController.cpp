/*
 * Moves the follow rig after one target at a time and works through a queue of places to show.
 * LateUpdate takes the next place, Follow glides toward it, and once the rig is near, AtTarget
 * runs the place's action and waits for the sign's pop or the dwell time. UpdateBacks then frees
 * the slot for the next place or returns to PlayerTransform. AtTarget runs only while
 * IsAutoZoomOut is set, which ZoomIn(true, ...) does and SetTarget does not.
 */
#include "characters/camera/CameraController.h"

#include <algorithm>
#include <utility>

#include "characters/common/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "framework/core/CameraUtils.h"
#include "flow/GameManager.h"
#include "places/common/EntityHudView.h"
#include "services/LoadResourceController.h"

namespace {

constexpr Engine::Vector3 TargetLift{0.0f, 1.0f, 0.0f};
constexpr float HudPopDistance = 3.0f;
constexpr float DwellAfterAction = 2.0f;

Engine::Ref<Game::Level::EntityHudView> HudOf(const Engine::Ref<Engine::Transform>& target) {
    return target ? target->GetComponent<Game::Level::EntityHudView>() : nullptr;
}

// The blend the rig turns by: component-wise, renormalised, the shorter way round.
Engine::Quaternion Blend(Engine::Quaternion a, Engine::Quaternion b, float t) {
    if (Engine::Quaternion::Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    // Mixing the parts shortens the result: halfway between (0, 0, 0, 1) and (0, 1, 0, 0) lies (0,
    // 0.5, 0, 0.5), of length about 0.71, so it must be scaled back to 1.
    return q.normalized();
}

} // namespace

void CameraController::Awake() {
    // Follow sets the camera's z to this start depth plus the slider offset, so reading it later
    // would count the offset twice.
    if (Engine::Camera* camera = Camera.Get()) _zInitialPosition = camera->transform().localPosition().z;
    _sign = 0;
}

void CameraController::OnEnable() {
    ClearTagget();
    UpdateBacks();
    if (Engine::Transform* follow = FollowTra.Get()) follow->SetPosition({0.0f, 0.0f, 0.0f});
}

bool CameraController::IsFollowingPlayer() const {
    const Game::GameManager* manager = Game::LoadResourceController::GetInstance().mGameManager;
    const Game::Level::PlayerController* player = manager ? manager->Player : nullptr;
    const Game::Level::PlayerView* view = player ? player->GetPlayerView() : nullptr;
    return view && PlayerTransform.Get() == &view->transform();
}

void CameraController::SetTarget(Engine::Ref<Engine::Transform> target, std::function<void()> action,
                                 bool isEnqueue) {
    if (!target || !IsFollowingPlayer()) return;
    const auto hud = HudOf(target);
    // For a sign already in view the action is dropped too, without being run.
    if (hud && Camera && ::CameraUtils::IsInView(*Camera, hud->transform().position())) return;
    if (QueuedCount() >= MaxQueued) return;
    if (isEnqueue) UnlockAreaEnqueue(target);
    // Both queues grow together, even for an empty action, so the front action belongs to the
    // front target.
    _actionTargetQueue.push_back(std::move(action));
    _prevTargetQueue.push_back(target);
    if (hud) hud->SetDuang(true);
}

void CameraController::ZoomIn(bool isAutoZoomOut, float speed, float duration) {
    IsAutoZoomOut = isAutoZoomOut;
    _speedPosition = speed;
    _duration = duration;
}

void CameraController::SetTargetNoTween(Engine::Ref<Engine::Transform> target, bool isEnqueue) {
    if (!target || QueuedCount() >= MaxQueued) return;
    if (isEnqueue) {
        _actionTargetQueue.emplace_back();
        _prevTargetQueue.push_back(target);
    }
    UnlockAreaEnqueue(target);
    ZoomIn(true, 10.0f, 0.8f);
}

void CameraController::SetTargetNOQueue(Engine::Ref<Engine::Transform> target) {
    ClearTagget();
    _target = std::move(target);
    // With bDequeue off, LateUpdate takes no waiting place and UpdateBacks keeps this target.
    SetbDequeue(false);
}

void CameraController::SetbDequeue(bool value) {
    bDequeue = value;
    Engine::Camera* camera = Camera.Get();
    if (!camera) return;
    if (value)
        camera->cullingMask |= 1 << PlayerLayer;
    else
        camera->cullingMask &= ~(1 << PlayerLayer);
}

void CameraController::ClearTagget() {
    // SetTarget hid the signs of the places still waiting, so they are released here; the waiting
    // actions are dropped unrun.
    for (const auto& target : _prevTargetQueue)
        if (const auto hud = HudOf(target)) hud->SetDuang(false);
    _prevTargetQueue.clear();
    _actionTargetQueue.clear();
}

void CameraController::UnlockAreaEnqueue(Engine::Ref<Engine::Transform> target) {
    if (!target || target == PlayerTransform) return;
    if (std::find(_prevUnlockQueue.begin(), _prevUnlockQueue.end(), target) != _prevUnlockQueue.end()) return;
    _prevUnlockQueue.push_back(std::move(target));
}

void CameraController::OnCompassZoom(Engine::Ref<Engine::Transform> target, float speed, float duration) {
    if (_timer == 0.0f && !_prevUnlockQueue.empty()) {
        // The copy keeps the loop apart from _prevUnlockQueue, which SetTargetNoTween reaches
        // again. With seven remembered places and nothing queued, five are queued and two refused,
        // though all seven stay remembered.
        const auto remembered = _prevUnlockQueue;
        for (const auto& place : remembered)
            SetTargetNoTween(place, true);
        ZoomIn(true, 10.0f, 0.8f);
    } else if (target && _timer == 0.0f && _prevTargetQueue.empty()) {
        SetTargetNoTween(target, true);
        // Replaces the speed 10 and duration 0.8 that SetTargetNoTween has just set, so it must
        // come second.
        ZoomIn(true, speed, duration);
    }
}

void CameraController::UpdateBacks() {
    bgoongueue = false;
    _timer = 0.0f;
    if (!_prevTargetQueue.empty() || !bDequeue) return;
    _target = PlayerTransform;
    IsAutoZoomOut = false;
    ZoomOut();
}

void CameraController::LateUpdate() {
    if (!FollowTra) return;
    const float deltaTime = Engine::Time::deltaTime;
    // bgoongueue stays set until UpdateBacks, so the next place cannot cut short the one being
    // shown.
    if (!_prevTargetQueue.empty() && bDequeue && !bgoongueue) {
        if (!_actionTargetQueue.empty()) {
            _actionTarget = std::move(_actionTargetQueue.front());
            _actionTargetQueue.pop_front();
        }
        _target = _prevTargetQueue.front();
        _prevTargetQueue.pop_front();
        bupdateTime = true;
        bgoongueue = true;
    }
    if (_target) Follow(deltaTime);
    isReach = _offectTarget < threshold;
    if (!isReach || !IsAutoZoomOut) return;
    AtTarget(deltaTime);
}

void CameraController::Follow(float deltaTime) {
    Engine::Transform& rig = *FollowTra;
    const Engine::Vector3 goal = _target->position() + TargetLift;
    // At speed 10 a frame of 0.02 s covers 0.2 of the remaining way; the clamp stops a long frame
    // from overshooting.
    rig.SetPosition(
        Engine::Vector3::Lerp(rig.position(), goal, std::clamp(deltaTime * _speedPosition, 0.0f, 1.0f)));
    const Engine::Quaternion q = rig.rotation();
    const Engine::Quaternion facing =
        Engine::Quaternion::Euler(q.x, static_cast<float>(_sign) * YawStep, q.z);
    rig.SetRotation(Blend(q, facing, std::clamp(deltaTime * RotationGlide, 0.0f, 1.0f)));
    if (Engine::Camera* camera = Camera.Get())
        camera->transform().SetLocalPosition({0.0f, 0.0f, _zInitialPosition + _offect});
    _offectTarget = (rig.position() - goal).magnitude();
}

void CameraController::AtTarget(float deltaTime) {
    if (_actionTarget) {
        // Moved out and cleared before the call, so the action runs once; the two-second dwell is
        // set afterwards and overrides a duration the action chose.
        const auto action = std::move(_actionTarget);
        _actionTarget = nullptr;
        action();
        _duration = DwellAfterAction;
    }
    if (!bupdateTime) return;
    _timer += deltaTime;
    if (const auto hud = HudOf(_target)) {
        if ((FollowTra->position() - _target->position()).magnitude() > HudPopDistance) return;
        // Cleared before the pop so that it starts once; the time already counted in _timer keeps
        // OnCompassZoom idle until UpdateBacks.
        bupdateTime = false;
        hud->Duang([this] { UpdateBacks(); });
        return;
    }
    if (_timer < _duration) return;
    _duration = 0.8f;
    bupdateTime = false;
    UpdateBacks();
}
