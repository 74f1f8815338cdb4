/*
 * Taps a control only where a player could really hit it. TapControl clips the control's rectangle
 * to the screen and to the viewports above it, takes the centre of what is left, asks the event
 * system who would get a click there, and injects the touch only if the answer is that very
 * control. PathOf stands apart and names an object by its ancestors.
 */
#include "tests/support/ControlTaps.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InjectedTouches.h"
#include "tests/support/PlayTest.h"

namespace TestSupport {
namespace {

// Rectangles that miss or merely touch give zero size, never a negative one, and an empty input
// stays empty through further calls. (0, 0, 10, 10) with (5, 5, 10, 10) gives (5, 5, 5, 5).
Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
    return {left, bottom, right - left, top - bottom};
}

bool TakesClicks(const Engine::GameObject& object) {
    for (const auto& handler : object.GetComponents<Engine::IPointerClickHandler>()) {
        const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(handler.Get());
        // A handler that is no Behaviour cannot be disabled, so it counts as live. One live
        // handler is enough.
        if (behaviour == nullptr || behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

} // namespace

Engine::Ref<Engine::RectTransform> ViewportAt(const Engine::Transform& at) {
    const Engine::Ref<Engine::RectTransform> rect = at.gameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return nullptr;
    if (at.gameObject().GetComponent<Engine::LoopListView>()) return rect;
    // Content larger than the element holding it scrolls in that element.
    for (int i = 0; i < at.childCount(); ++i) {
        const Engine::GameObject& child = at.GetChild(i).gameObject();
        const Engine::Ref<Engine::RectTransform> content = child.GetComponent<Engine::RectTransform>();
        if (!content || !child.activeSelf()) continue;
        // Only size is compared, with one unit of slack for rounding: in an element 400 high,
        // content of 401 does not make a viewport, content of 402 does.
        const Engine::Rect inner = content->WorldRect(), outer = rect->WorldRect();
        if (inner.height > outer.height + 1.0f || inner.width > outer.width + 1.0f) return rect;
    }
    return nullptr;
}

Engine::Rect VisiblePart(const Engine::GameObject& control) {
    const Engine::Ref<Engine::RectTransform> rect = control.GetComponent<Engine::RectTransform>();
    if (!rect) return {};
    Engine::Rect visible = Intersect(rect->WorldRect(), {0.0f, 0.0f, static_cast<float>(Engine::Screen::width),
                                                        static_cast<float>(Engine::Screen::height)});
    // Starts at the parent, since the control's own content does not clip it. Covering elements
    // are not considered here; ClickedAt finds those.
    for (Engine::Transform* at = control.transform().parent().Get(); at != nullptr; at = at->parent().Get())
        if (const Engine::Ref<Engine::RectTransform> viewport = ViewportAt(*at))
            visible = Intersect(visible, viewport->WorldRect());
    return visible;
}

// The centre moves with the clipping: a control from y 0 to 100 in a viewport that starts at 40 is
// tapped at 70, not at 50.
std::optional<Engine::Vector2> VisibleCentre(const Engine::GameObject& control) {
    const Engine::Rect visible = VisiblePart(control);
    if (visible.width <= 0.0f || visible.height <= 0.0f) return std::nullopt;
    return visible.center();
}

// A hit on a button's label climbs to the button. A covering element climbs its own ancestors
// instead, so the control behind it is not returned.
Engine::Ref<Engine::GameObject> ClickedAt(Engine::Vector2 point) {
    const Engine::Ref<Engine::GameObject> hit = Engine::EventSystem::RaycastTopmost(point);
    for (Engine::Transform* at = hit ? &hit->transform() : nullptr; at != nullptr; at = at->parent().Get())
        if (TakesClicks(at->gameObject())) return Engine::Ref<Engine::GameObject>(at->gameObject());
    return nullptr;
}

bool TapControl(const Engine::GameObject& control) {
    const std::optional<Engine::Vector2> centre = VisibleCentre(control);
    if (!centre || ClickedAt(*centre).Get() != &control) return false;
    // Has to live until the frames below have run, as they deliver its down and up.
    InjectedTouches finger;
    finger.Tap(*centre);
    // Down on one frame, up (and the click) on the next: what the click starts goes on from there.
    RunUntil(2, [] { return false; });
    return true;
}

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name;
    for (Engine::Transform* at = object.transform().parent().Get(); at != nullptr; at = at->parent().Get())
        path = at->gameObject().name + "/" + path;
    return path;
}

} // namespace TestSupport
