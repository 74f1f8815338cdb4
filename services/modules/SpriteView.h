#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace Game::Level::Interface {

// One icon of a reward fly-in: it bursts from where the reward appeared to a point nearby,
// growing, then flies to its counter on the top bar, shrinking back, and reports its landing.
// Points are points of the sprites' layer (its bottom-left is 0, 0; one unit per canvas unit),
// where the sprite is placed by its anchored position.
class SpriteView : public Engine::MonoBehaviour {
public:
    static constexpr float _introDuration = 0.75f;
    static constexpr float _moveDuration = 0.75f;
    static constexpr float _scaleDurationKoef = 0.5f;
    static constexpr float _maxScale = 2.5f;
    static constexpr float _iconPunchDelay = 0.55f; // into the second move

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::ParticleSystem> _vfx; // may be absent
    Engine::Vector3 _endPosition;

    Engine::Event<SpriteView*> ON_MOVE_COMPLETE;

    // Burst from `start` to `introEnd`, then fly to `target`.
    void DoIntroAnimation(Engine::Vector3 introEnd, Engine::Vector3 target, Engine::Vector3 start);
    void DoMoveAnimation();
    void OnMoveEnd();
    void OnMoveEndVfx();

    // Where the sprite stands now, as a layer point.
    Engine::Vector3 LayerPosition() const;
    void PlaceAt(Engine::Vector3 layerPoint);

private:
    Engine::TweenHandle MoveTo(Engine::Vector3 layerPoint, float duration);
};

} // namespace Game::Level::Interface
