#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICanvasRaycastFilter.h"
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

// What a component is to the raycast. Worked out once per dynamic type (a cast through the
// class hierarchy costs far more than a look at the type), then read from a small table.
struct RaycastRole {
    const std::type_info* type;
    bool rect, group, graphic, filter;
};

const RaycastRole& RoleOf(const Component& component) {
    // A few dozen component types at most: a small table indexed by the type's address finds
    // a role in one look, the list behind it keeps every type seen.
    static std::deque<RaycastRole> roles;
    static std::array<const RaycastRole*, 64> recent{};
    const std::type_info* type = &typeid(component);
    const RaycastRole*& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot != nullptr && slot->type == type) return *slot;
    const auto known = std::find_if(roles.begin(), roles.end(),
                                    [type](const RaycastRole& role) { return role.type == type; });
    slot = known != roles.end() ? &*known
                                : &roles.emplace_back(RaycastRole{
                                      type, dynamic_cast<const RectTransform*>(&component) != nullptr,
                                      dynamic_cast<const CanvasGroup*>(&component) != nullptr,
                                      dynamic_cast<const Graphic*>(&component) != nullptr,
                                      dynamic_cast<const ICanvasRaycastFilter*>(&component) != nullptr});
    return *slot;
}

// The first RectTransform, CanvasGroup and Graphic of an object, as GetComponent finds them.
struct RaycastParts {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    bool filtered = false; // some component filters where the graphic is hit
};

GameObject::RaycastParts LookAtComponents(const GameObject& object) {
    GameObject::RaycastParts parts;
    // Slot 0 is the object's Transform, which plays none of these parts.
    for (int i = 1; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (!component.IsAlive()) continue;
        const RaycastRole& role = RoleOf(component);
        if (role.rect && !parts.rect) parts.rect = &component;
        if (role.group && !parts.group) parts.group = &component;
        if (role.graphic && !parts.graphic) parts.graphic = &component;
        parts.filtered = parts.filtered || role.filter;
    }
    return parts;
}

// Read from the object's slot; worked out again only when a component was added or removed
// (a removed component leaves the object in the same step that kills it, so no part is stale).
RaycastParts PartsOf(const GameObject& object) {
    GameObject::RaycastParts& kept = object.raycastParts();
    if (!kept.known || kept.stamp != object.componentsStamp()) {
        kept = LookAtComponents(object);
        kept.known = true;
        kept.stamp = object.componentsStamp();
    }
    return {static_cast<const RectTransform*>(kept.rect), static_cast<const CanvasGroup*>(kept.group),
            static_cast<const Graphic*>(kept.graphic), kept.filtered};
}

// Whether every enabled raycast filter of the object lets the point through. Only objects that
// have a filter come here, so plain graphics pay nothing for it.
bool FiltersAccept(const GameObject& object, Vector2 point) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (!component.IsAlive() || !RoleOf(component).filter) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        if (behaviour != nullptr && !behaviour->enabled()) continue;
        if (!dynamic_cast<const ICanvasRaycastFilter&>(component).IsRaycastLocationValid(point)) return false;
    }
    return true;
}

// An element folded to no area (scaled to 0 on one axis, as a panel turned away) shows nothing
// and takes no taps, not even on the line it shrank to.
bool TakesPoint(const Rect& rect, Vector2 point) {
    return rect.width > 0.0f && rect.height > 0.0f && rect.Contains(point);
}

// One pass down the tree: each element is placed from its parent's placement. Calls `hit` for
// every element under the point, in draw order; allocates nothing.
template <class Hit>
void CollectHits(Transform& at, const RectTransform::Placement& parentPlacement, bool blocksFromParents,
                 Vector2 point, Hit& hit) {
    GameObject& object = at.gameObject();
    if (!object.activeSelf()) return;
    const RaycastParts parts = PartsOf(object);
    bool blocks = blocksFromParents;
    if (parts.group && parts.group->enabled())
        blocks = (parts.group->ignoreParentGroups ? true : blocks) && parts.group->blocksRaycasts;
    const RectTransform::Placement placement =
        parts.rect ? parts.rect->PlaceIn(parentPlacement) : parentPlacement;
    if (blocks && parts.rect && parts.graphic && parts.graphic->enabled() && parts.graphic->raycastTarget &&
        TakesPoint(RectTransform::WorldRectOf(placement), point) && (!parts.filtered || FiltersAccept(object, point)))
        hit(object);
    for (int i = 0; i < at.childCount(); ++i)
        CollectHits(at.GetChild(i), placement, blocks, point, hit);
}

// Walks every root canvas in draw order, calling `hit` for each element under the point.
template <class Hit> void RaycastInDrawOrder(Vector2 screenPoint, Hit& hit) {
    for (const Ref<Canvas>& canvas : Canvas::RootsInDrawOrder()) {
        // A root canvas is placed in whatever holds it (the screen, as a rule).
        Ref<Transform> holder = canvas->transform().parent();
        Ref<RectTransform> holderRect = holder ? holder->GetComponent<RectTransform>() : nullptr;
        RectTransform::Placement start = holderRect ? holderRect->Place() : RectTransform::ScreenPlacement();
        CollectHits(canvas->transform(), start, true, screenPoint, hit);
    }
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
    auto collect = [&hits](GameObject& object) { hits.emplace_back(object); };
    RaycastInDrawOrder(screenPoint, collect);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// The last element drawn under the point: only it is kept.
Ref<GameObject> EventSystem::RaycastTopmost(Vector2 screenPoint) {
    GameObject* topmost = nullptr;
    auto keep = [&topmost](GameObject& object) { topmost = &object; };
    RaycastInDrawOrder(screenPoint, keep);
    return topmost ? Ref<GameObject>(*topmost) : Ref<GameObject>();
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
