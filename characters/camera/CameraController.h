#pragma once

#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The game camera rig of the start scene (GameView.CameraController). So far it keeps what the
// places ask of it: the yaw sign while the player stands in a place, and the places queued to
// be shown with the dwell settings of the last ZoomIn. The following, the flights and the
// compass replay come with the cameras.
class CameraController : public Engine::MonoBehaviour {
public:
    struct QueuedTarget {
        Engine::Ref<Engine::Transform> target;
        std::function<void()> action;
    };

    // The camera yaw sign (-1, 0, 1) set by the floor triggers of rooms, toilets and venues.
    void SetSign(int sign) { _sign = sign; }
    int Sign() const { return _sign; }

    // Queues a place to be shown; ignored without a transform.
    void SetTarget(Engine::Ref<Engine::Transform> target, std::function<void()> action, bool isEnqueue);
    void ZoomIn(bool isAutoZoomOut, float speed, float duration);
    // Points at the transform at once, without the sign's pop (the first guest's check-in).
    void SetTargetNoTween(Engine::Ref<Engine::Transform> target, bool isEnqueue);
    Engine::Ref<Engine::Transform> Target() const { return _target; }

    const std::vector<QueuedTarget>& Queued() const { return _queued; }
    // Forgets the places remembered for the compass (every payment step at a buy pad).
    void UnlockAreaDequeue() { _prevUnlockQueue.clear(); }
    // The camera-distance slider of the main HUD (0..1).
    void UpdateOffect(float offset) { _offset = offset; }
    float Offset() const { return _offset; }
    // The compass: shows the target at that speed for that long, then comes back.
    void OnCompassZoom(Engine::Ref<Engine::Transform> target, float speed, float duration);
    // Forgets the places queued to be shown.
    void ClearTagget() { _queued.clear(); }
    const std::vector<Engine::Ref<Engine::Transform>>& UnlockQueue() const { return _prevUnlockQueue; }
    // The transform the camera follows (the player's, or the first guest's during the guide).
    Engine::Ref<Engine::Transform> PlayerTransform;
    // The rig's camera (the pads' fill bars turn toward what it sees).
    Engine::Ref<Engine::Camera> Camera;
    // The rig's follow transform: its local yaw is the heading the joystick's "up" walks to.
    Engine::Ref<Engine::Transform> FollowTra;
    bool IsAutoZoomOut = false;
    float _speedPosition = 10.0f;
    float _duration = 0.8f;

private:
    float _offset = 0.5f;
    int _sign = 0;
    std::vector<QueuedTarget> _queued;
    std::vector<Engine::Ref<Engine::Transform>> _prevUnlockQueue;
    Engine::Ref<Engine::Transform> _target;
};
