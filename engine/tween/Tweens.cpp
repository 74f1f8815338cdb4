/*
 * Builds tweens for transforms, widgets, paths, delays and sequences on the main manager, whose
 * Add starts them. Transform properties go through TransformTween, while widget properties go
 * through To with a getter and a setter lambda. Tweens of a scene object carry a key computed from
 * its handle, and Kill computes the same key again to find them, so no object needs a list of its
 * tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Quaternion.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TransformTweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The accessors are template arguments, so they are part of the tweener's type and only the
// transform, end and duration are passed at run time.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
TweenHandle TransformTween(Transform& transform, T end, float duration) {
    TweenManager& manager = TweenManager::Main();
    auto tween = manager.Make<TransformTweener<T, Get, Set>>(transform, std::move(end), duration);
    // Has to come before Add: the move there leaves this pointer empty.
    tween->target = Tweens::TargetOf(transform);
    return manager.Add(std::move(tween));
}

} // namespace

TweenHandle Tweens::DOMove(Transform& transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::position, &Transform::SetPosition>(transform, end, duration);
}

TweenHandle Tweens::DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::localPosition, &Transform::SetLocalPosition>(transform, end,
                                                                                            duration);
}

// The angles become one quaternion up front, so whole turns are lost: 370 degrees about an axis
// ends at the same rotation as 10.
TweenHandle Tweens::DORotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return TransformTween<Quaternion, &Transform::rotation, &Transform::SetRotation>(
        transform, Quaternion::Euler(endEulerDegrees), duration);
}

TweenHandle Tweens::DOLocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return TransformTween<Quaternion, &Transform::localRotation, &Transform::SetLocalRotation>(
        transform, Quaternion::Euler(endEulerDegrees), duration);
}

TweenHandle Tweens::DOScale(Transform& transform, Vector3 end, float duration) {
    return TransformTween<Vector3, &Transform::localScale, &Transform::SetLocalScale>(transform, end,
                                                                                      duration);
}

TweenHandle Tweens::DOScale(Transform& transform, float end, float duration) {
    return DOScale(transform, Vector3(end, end, end), duration);
}

TweenHandle Tweens::DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                           int resolution) {
    TweenManager& manager = TweenManager::Main();
    // The tween is given the address of the manager's own curve cache, which is declared before
    // the manager's tween lists and so is destroyed after them.
    auto tween = manager.Make<PathTweener>(Ref<Transform>(transform), std::move(waypoints), duration, resolution,
                                           &manager.Paths());
    tween->target = TargetOf(transform);
    return manager.Add(std::move(tween));
}

TweenHandle Tweens::DOFade(CanvasGroup& group, float end, float duration) {
    // The lambdas run on later frames, so they capture a Ref by value and not the reference
    // parameter.
    Ref<CanvasGroup> ref(group);
    return To<float>([ref] { return ref->alpha; }, [ref](const float& v) { ref->alpha = v; }, end, duration,
                     TargetOf(group));
}

TweenHandle Tweens::DOFade(Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> ref(graphic);
    // Writes the alpha alone, so a change made to red, green or blue during the fade is kept.
    return To<float>([ref] { return ref->color.a; }, [ref](const float& v) { ref->color.a = v; }, endAlpha,
                     duration, TargetOf(graphic));
}

TweenHandle Tweens::DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> ref(rect);
    return To<Vector2>([ref] { return ref->anchoredPosition; },
                       [ref](const Vector2& v) { ref->anchoredPosition = v; }, end, duration, TargetOf(rect));
}

TweenHandle Tweens::DOFillAmount(Image& image, float end, float duration) {
    Ref<Image> ref(image);
    return To<float>([ref] { return ref->fillAmount(); }, [ref](const float& v) { ref->SetFillAmount(v); },
                     end, duration, TargetOf(image));
}

// A plain tween that lasts as long as the delay and whose completion is the call. It is given no
// target, so Kill(object) does not find it; a callback that uses an object has to be stopped
// through the returned handle.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager& manager = TweenManager::Main();
    auto tween = manager.Make<Tween>(delay);
    tween->onComplete = std::move(callback);
    tween->ignoreTimeScale = ignoreTimeScale;
    return manager.Add(std::move(tween));
}

SequenceHandle Tweens::NewSequence() {
    TweenManager& manager = TweenManager::Main();
    TweenPtr<Sequence> sequence = manager.Make<Sequence>();
    // Taken before the move empties the owner. The manager then keeps the sequence alive, and the
    // handle is built from this address because Add returns a plain TweenHandle.
    Sequence* made = sequence.get();
    manager.Add(std::move(sequence));
    return SequenceHandle(made);
}

std::uintptr_t Tweens::KeyOf(const SceneObject& object) {
    const ObjectHandle handle = object.Handle();
    // Generation in the high half, index in the low: generation 2 and index 5 give 0x200000005.
    // Handles that share an index but differ in generation therefore get different keys.
    return static_cast<std::uintptr_t>((std::uint64_t{handle.generation} << 32) | handle.index);
}

TweenTarget Tweens::TargetOf(const SceneObject& object) {
    // The empty middle member means no extra liveness test; the object handle alone decides.
    return {KeyOf(object), {}, object.Handle()};
}

int Tweens::Kill(const SceneObject& target, bool complete) {
    return Kill(KeyOf(target), complete);
}

int Tweens::Kill(std::uintptr_t targetKey, bool complete) {
    return TweenManager::Main().KillTarget(targetKey, complete);
}

} // namespace Engine
