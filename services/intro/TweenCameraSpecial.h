#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace Game::Intro {

// The two-leg flight of a hotel's intro camera (on the flight camera): it jumps to the start of
// the first leg, flies its waypoints in 7 s looking at one point all the way, then jumps to the
// start of the second leg and flies it in 8 s looking at another; then it runs the completion.
// Legs are Catmull-Rom curves in full 3D, resolution 10, with the tween service's default ease.
class TweenCameraSpecial : public Engine::MonoBehaviour {
public:
    static constexpr float FirstLegSeconds = 7.0f;
    static constexpr float SecondLegSeconds = 8.0f;
    static constexpr int PathResolution = 10;

    Engine::Ref<Engine::Transform> _targetTa_Begin;
    Engine::Ref<Engine::Transform> _targetTa;
    std::vector<Engine::Vector3> paths_Ta;
    Engine::Ref<Engine::Transform> _targetRole_Begin;
    Engine::Ref<Engine::Transform> _targetRole;
    std::vector<Engine::Vector3> paths_Role;
    bool IsInit = false;     // a leg is flying: the camera looks at _Target every frame
    Engine::Vector3 _Target; // taken once at the start of each leg

    void PlayTween(std::function<void()> completion);
    // Stops whichever leg flies, without its completion.
    void Stop();
    bool IsFlying() const { return IsInit; }

    void Update() override;

private:
    void FlyLeg(const Engine::Ref<Engine::Transform>& begin, const Engine::Ref<Engine::Transform>& lookAt,
                const std::vector<Engine::Vector3>& waypoints, float seconds, std::function<void()> then);

    Engine::TweenHandle _leg;
};

} // namespace Game::Intro
