#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The game camera rig of the start scene (GameView.CameraController): a follow transform
// (FollowTra) that glides after its target with the camera below it (the objects between
// give the view its pitch; the camera's own local x and y stay 0). It follows the
// player; places queued with SetTarget are shown one after another (a place sign pops on
// arrival, an action runs there) and then the rig glides back to the player. While the player
// stands in a room or venue the rig turns to the place's yaw sign x 40 degrees.
class CameraController : public Engine::MonoBehaviour {
public:
    static constexpr int MaxQueued = 5;     // targets waiting at most
    static constexpr float YawStep = 40.0f; // degrees per yaw sign
    static constexpr float RotationGlide = 3.0f;
    static constexpr int PlayerLayer = 10;
    static constexpr float threshold = 0.5f; // the rig has reached its target

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Queues a place to be shown. Refused without a transform, while the rig follows someone
    // other than the player (a guide step), for a place sign already on screen, or when
    // MaxQueued targets wait. A place sign hides until its arrival pop.
    void SetTarget(Engine::Ref<Engine::Transform> target, std::function<void()> action, bool isEnqueue);
    void ZoomIn(bool isAutoZoomOut, float speed, float duration);
    void ZoomOut() { _speedPosition = 10.0f; }
    // Queues the transform (isEnqueue) without hiding a sign or checking what is on screen,
    // remembers it for the compass and zooms in.
    void SetTargetNoTween(Engine::Ref<Engine::Transform> target, bool isEnqueue);
    // Follows the transform directly and stops taking queued targets.
    void SetTargetNOQueue(Engine::Ref<Engine::Transform> target);
    // Taking queued targets on or off; off also hides the player layer.
    void SetbDequeue(bool value);
    void ClearTagget();
    void UnlockAreaEnqueue(Engine::Ref<Engine::Transform> target);
    // Forgets the places remembered for the compass (every payment step at a buy pad).
    void UnlockAreaDequeue() { _prevUnlockQueue.clear(); }
    // The compass button: replays the remembered places, else shows the target.
    void OnCompassZoom(Engine::Ref<Engine::Transform> target, float speed, float duration);
    // The camera yaw sign (-2 .. 2) set by the floor triggers of rooms, toilets and venues.
    void SetSign(int sign) { _sign = sign; }
    int Sign() const { return _sign; }
    // The zoom slider (0 .. 1): the camera moves (value - 0.5) x 15 along its axis.
    void UpdateOffect(float value) { _offect = (value - 0.5f) * 15.0f; }
    // The end of a shown target: back to the player when nothing else waits.
    void UpdateBacks();

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    int QueuedCount() const { return static_cast<int>(_prevTargetQueue.size()); }
    const std::vector<Engine::Ref<Engine::Transform>>& UnlockQueue() const { return _prevUnlockQueue; }
    bool isReach = false;
    bool bDequeue = true;

    // The transform the rig returns to (the player's, or the first guest's during the guide).
    // The play state sets it; SetTarget queues places only while it is the player's figure.
    Engine::Ref<Engine::Transform> PlayerTransform;
    Engine::Ref<Engine::Transform> FollowTra;
    // The rig's camera (the pads' fill bars turn toward what it sees) and the interface camera.
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Camera> UiCamera;
    bool IsAutoZoomOut = false;
    float _speedPosition = 10.0f;
    float _duration = 0.8f;

private:
    bool IsFollowingPlayer() const;
    void Follow(float deltaTime);
    void AtTarget(float deltaTime);

    float _offect = 0.0f;
    float _timer = 0.0f;
    float _zInitialPosition = 0.0f;
    float _offectTarget = 0.0f;
    std::deque<Engine::Ref<Engine::Transform>> _prevTargetQueue;
    std::deque<std::function<void()>> _actionTargetQueue;
    Engine::Ref<Engine::Transform> _target;
    std::function<void()> _actionTarget;
    std::vector<Engine::Ref<Engine::Transform>> _prevUnlockQueue;
    int _sign = 0;
    bool bupdateTime = false;
    bool bgoongueue = false;
};
