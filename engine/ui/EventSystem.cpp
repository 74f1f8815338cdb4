#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool g_inputEnabled = true;
Ref<EventSystem> g_current;

// A handler counts only while its behaviour (if it is one) is active and enabled.
template <class Handler> bool IsLive(const Ref<Handler>& handler) {
    Handler* raw = handler.Get();
    if (raw == nullptr) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class Handler> bool HasHandler(const GameObject& object) {
    for (const Ref<Handler>& handler : object.GetComponents<Handler>())
        if (IsLive(handler)) return true;
    return false;
}

// The object itself or the nearest ancestor that handles the event.
template <class Handler> Ref<GameObject> FindHandler(const Ref<GameObject>& from) {
    if (!from) return nullptr;
    for (Transform* at = &from->transform(); at != nullptr; at = at->parent().Get())
        if (HasHandler<Handler>(at->gameObject())) return Ref<GameObject>(at->gameObject());
    return nullptr;
}

// Calls every live handler on the object; handlers may destroy or deactivate anything meanwhile.
template <class Handler, class Call> void Execute(const Ref<GameObject>& target, Call call) {
    if (!target) return;
    for (const Ref<Handler>& handler : target->GetComponents<Handler>())
        if (IsLive(handler)) call(*handler.Get());
}

// One pass down the tree: each element is placed from its parent's placement.
void CollectHits(Transform& at, const RectTransform::Placement& parentPlacement, bool blocksFromParents,
                 Vector2 point, std::vector<Ref<GameObject>>& hits) {
    GameObject& object = at.gameObject();
    if (!object.activeSelf()) return;
    bool blocks = blocksFromParents;
    if (Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        blocks = (group->ignoreParentGroups ? true : blocks) && group->blocksRaycasts;
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    RectTransform::Placement placement = rect ? rect->PlaceIn(parentPlacement) : parentPlacement;
    if (blocks && rect) {
        Ref<Graphic> graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->enabled() && graphic->raycastTarget &&
            RectTransform::WorldRectOf(placement).Contains(point))
            hits.emplace_back(object);
    }
    for (int i = 0; i < at.childCount(); ++i)
        CollectHits(at.GetChild(i), placement, blocks, point, hits);
}

} // namespace

bool EventSystem::inputEnabled() {
    return g_inputEnabled;
}

Ref<EventSystem> EventSystem::current() {
    return g_current;
}

void EventSystem::OnEnable() {
    if (!g_current) g_current = this;
}

void EventSystem::OnDisable() {
    pointers_.clear();
    if (g_current != this) return;
    g_current = nullptr;
    for (const Ref<EventSystem>& other : SceneObject::FindObjectsOfType<EventSystem>())
        if (other != this && other->isActiveAndEnabled()) {
            g_current = other;
            break;
        }
}

void EventSystem::SetInputEnabled(bool enabled) {
    g_inputEnabled = enabled;
}

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Ref<GameObject>> hits;
    for (const Ref<Canvas>& canvas : Canvas::RootsInDrawOrder()) {
        // A root canvas is placed in whatever holds it (the screen, as a rule).
        Ref<Transform> holder = canvas->transform().parent();
        Ref<RectTransform> holderRect = holder ? holder->GetComponent<RectTransform>() : nullptr;
        RectTransform::Placement start = holderRect ? holderRect->Place() : RectTransform::ScreenPlacement();
        CollectHits(canvas->transform(), start, true, screenPoint, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Ref<GameObject> EventSystem::RaycastTopmost(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? Ref<GameObject>() : hits.front();
}

EventSystem::Pointer* EventSystem::Find(int fingerId) {
    auto found = std::find_if(pointers_.begin(), pointers_.end(), [fingerId](const Pointer& pointer) {
        return pointer.data.pointerId == fingerId;
    });
    return found == pointers_.end() ? nullptr : &*found;
}

void EventSystem::Process() {
    // Read every frame, on or off: input advances at its first read of a frame.
    const std::vector<Touch> touches = Input::touches(); // a copy: handlers may read input too
    if (!g_current) g_current = this;
    if (!g_inputEnabled || g_current != this) {
        pointers_.clear();
        return;
    }
    // Fingers that vanished without an end (input reset) are dropped quietly.
    std::erase_if(pointers_, [&touches](const Pointer& pointer) {
        return std::none_of(touches.begin(), touches.end(), [&pointer](const Touch& touch) {
            return touch.fingerId == pointer.data.pointerId;
        });
    });
    for (const Touch& touch : touches) {
        // Handlers may switch input off or disable this system, which drops every press.
        if (!g_inputEnabled || !isActiveAndEnabled()) {
            pointers_.clear();
            return;
        }
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        if (Pointer* pointer = Find(touch.fingerId))
            Move(*pointer, touch); // none: pressed while input was off
        bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        Pointer* pointer = Find(touch.fingerId); // looked up again: a handler may have dropped it
        if (!lifted || pointer == nullptr) continue;
        Pointer released = *pointer;
        std::erase_if(pointers_, [&touch](const Pointer& p) { return p.data.pointerId == touch.fingerId; });
        Release(released, touch, touch.phase == TouchPhase::Canceled);
    }
}

void EventSystem::Press(const Touch& touch) {
    Pointer pointer;
    pointer.data.pointerId = touch.fingerId;
    pointer.data.position = touch.position;
    pointer.data.pressPosition = touch.position;
    pointer.data.pointerCurrentRaycast = RaycastTopmost(touch.position);
    pointer.downTarget = FindHandler<IPointerDownHandler>(pointer.data.pointerCurrentRaycast);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(pointer.data.pointerCurrentRaycast);
    pointer.data.pointerPress = pointer.clickTarget;
    pointer.data.pointerDrag = FindHandler<IDragHandler>(pointer.data.pointerCurrentRaycast);
    pointers_.push_back(pointer);
    PointerEventData data = pointer.data;
    Execute<IPointerDownHandler>(pointer.downTarget,
                                 [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
    pointer.data.delta = touch.position - pointer.data.position;
    pointer.data.position = touch.position;
    if (!pointer.data.pointerDrag) return;
    // Handlers run on a copy: they may drop every press (switch input off, disable this system).
    Pointer moved = pointer;
    bool beginDrag = false;
    if (!moved.data.dragging) {
        if (Vector2::Distance(touch.position, moved.data.pressPosition) < pixelDragThreshold) return;
        moved.data.dragging = true;
        beginDrag = true;
        if (moved.data.pointerDrag != moved.clickTarget) moved.eligibleForClick = false;
    }
    pointer = moved;
    PointerEventData data = moved.data;
    if (beginDrag)
        Execute<IBeginDragHandler>(data.pointerDrag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    if (data.delta == Vector2::zero() || !g_inputEnabled || Find(data.pointerId) == nullptr) return;
    Execute<IDragHandler>(data.pointerDrag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, const Touch& touch, bool canceled) {
    PointerEventData data = pointer.data;
    data.pointerCurrentRaycast = RaycastTopmost(touch.position);
    Ref<GameObject> releasedOn = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast);
    bool click =
        !canceled && pointer.eligibleForClick && pointer.clickTarget && releasedOn == pointer.clickTarget;
    Execute<IPointerUpHandler>(pointer.downTarget, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (click)
        Execute<IPointerClickHandler>(pointer.clickTarget,
                                      [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
}

} // namespace Engine
