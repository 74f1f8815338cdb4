#include "services/intro/TweenCameraSpecial.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Game::Intro {

void TweenCameraSpecial::PlayTween(std::function<void()> completion) {
    Stop();
    IsInit = true;
    FlyLeg(_targetTa_Begin, _targetTa, paths_Ta, FirstLegSeconds, [this, completion = std::move(completion)]() mutable {
        FlyLeg(_targetRole_Begin, _targetRole, paths_Role, SecondLegSeconds, [this, completion = std::move(completion)] {
            IsInit = false;
            if (completion) completion();
        });
    });
}

void TweenCameraSpecial::FlyLeg(const Engine::Ref<Engine::Transform>& begin, const Engine::Ref<Engine::Transform>& lookAt,
                                const std::vector<Engine::Vector3>& waypoints, float seconds,
                                std::function<void()> then) {
    if (begin) transform().SetPosition(begin->position());
    if (lookAt) _Target = lookAt->position();
    // The second leg starts from the first one's completion: that tween is finishing, not killed.
    if (waypoints.empty()) {
        // A leg without waypoints stays where it starts for its time.
        _leg = Engine::Tweens::DelayedCall(seconds, std::move(then));
        return;
    }
    _leg = Engine::Tweens::DOPath(transform(), waypoints, seconds, PathResolution);
    _leg.SetTarget(Engine::Tweens::TargetOf(*this)).OnComplete(std::move(then));
}

void TweenCameraSpecial::Stop() {
    _leg.Kill();
    IsInit = false;
}

void TweenCameraSpecial::Update() {
    if (IsInit) transform().LookAt(_Target);
}

} // namespace Game::Intro
