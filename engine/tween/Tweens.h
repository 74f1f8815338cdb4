#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Creating tweens on the main tween manager (advanced by the frame loop).
// Every tween starts playing at once; configure it through the returned handle
// in the same frame (delay and ease are read when the tween starts).
// A tween of a scene object (a transform, a widget) takes that object as its
// target: it dies with it and Kill(object) stops it.
class Tweens {
public:
    // Any value with + - and * float (or its own TweenLerp), through a getter and a setter.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                          float duration, TweenTarget target = {}) {
        TweenManager& manager = TweenManager::Main();
        auto tween = manager.Make<Tweener<T>>(std::move(getter), std::move(setter), std::move(end), duration);
        tween->target = std::move(target);
        return manager.Add(std::move(tween));
    }

    static TweenHandle DOMove(Transform& transform, Vector3 end, float duration);
    static TweenHandle DOLocalMove(Transform& transform, Vector3 end, float duration);
    // World rotation to the given Euler angles (degrees), the shortest way round.
    static TweenHandle DORotate(Transform& transform, Vector3 endEulerDegrees, float duration);
    static TweenHandle DOLocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration);
    static TweenHandle DOScale(Transform& transform, Vector3 end, float duration);
    static TweenHandle DOScale(Transform& transform, float end, float duration);
    // World position along a Catmull-Rom curve (full 3D) from where the transform is
    // through the waypoints; `resolution` samples per segment measure its length.
    static TweenHandle DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                              int resolution = 10);

    // Interface tweens: a canvas group's alpha, a graphic's colour alpha (images, texts),
    // a rect's anchored position, an image's fill amount.
    static TweenHandle DOFade(CanvasGroup& group, float end, float duration);
    static TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);
    static TweenHandle DOAnchorPos(RectTransform& rect, Vector2 end, float duration);
    static TweenHandle DOFillAmount(Image& image, float end, float duration);

    // Calls `callback` once after `delay` seconds (scaled time unless told otherwise).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static SequenceHandle NewSequence();

    // The target of tweens of a scene object: alive while the object is.
    static TweenTarget TargetOf(const SceneObject& object);
    static std::uintptr_t KeyOf(const SceneObject& object);
    // Kills every tween of the target; with `complete`, each first jumps to its end.
    static int Kill(const SceneObject& target, bool complete = false);
    static int Kill(std::uintptr_t targetKey, bool complete = false);
};

} // namespace Engine
