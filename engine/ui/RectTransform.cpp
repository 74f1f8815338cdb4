#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

Vector2 ScaleOf(const Component& component) {
    Vector3 scale = component.transform().localScale();
    return {scale.x, scale.y};
}

const RectTransform* ParentRect(const Component& component) {
    Ref<Transform> parent = component.transform().parent();
    if (!parent) return nullptr;
    return parent->GetComponent<RectTransform>().Get();
}

} // namespace

Rect RectTransform::Layout(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                           Vector2 sizeDelta, Vector2 pivot) {
    Vector2 anchorLow = parent.min() + Vector2::Scale(anchorMin, parent.size());
    Vector2 anchorHigh = parent.min() + Vector2::Scale(anchorMax, parent.size());
    Vector2 size = anchorHigh - anchorLow + sizeDelta;
    // The anchored position places the pivot relative to the pivot's point in the anchor box.
    Vector2 pivotAt = anchorLow + Vector2::Scale(anchorHigh - anchorLow, pivot) + anchoredPosition;
    Vector2 low = pivotAt - Vector2::Scale(size, pivot);
    return Rect{low.x, low.y, size.x, size.y};
}

Vector2 RectTransform::ParentSize(const RectTransform* parent) const {
    if (parent != nullptr) return parent->rect().size();
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

RectTransform::Placement RectTransform::ScreenPlacement() {
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    // Laid out for a phone's screen: on a screen of a wider shape and less height (a tablet) the
    // interface shrinks until the phone's height fits and is laid out in the wider space that
    // leaves, so no window reaches past the top or bottom. Other screens keep one unit per pixel.
    const bool wider = width * Screen::referenceHeight > height * Screen::referenceWidth;
    const float fit = wider ? std::min(1.0f, height / static_cast<float>(Screen::referenceHeight)) : 1.0f;
    return Placement{{0, 0}, {fit, fit}, Rect{0, 0, width / fit, height / fit}};
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    // Lay out in the parent's local space (relative to its pivot), then map to the screen.
    Rect inParent = Layout(parent.local, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot);
    Vector2 pivotInParent = inParent.min() + Vector2::Scale(inParent.size(), pivot);
    Placement placement;
    placement.origin = parent.origin + Vector2::Scale(parent.scale, pivotInParent);
    placement.scale = Vector2::Scale(parent.scale, ScaleOf(*this));
    placement.local =
        Rect{-pivot.x * inParent.width, -pivot.y * inParent.height, inParent.width, inParent.height};
    return placement;
}

RectTransform::Placement RectTransform::Place() const {
    const RectTransform* parent = ParentRect(*this);
    return PlaceIn(parent != nullptr ? parent->Place() : ScreenPlacement());
}

Rect RectTransform::WorldRectOf(const Placement& placement) {
    Vector2 low = placement.origin + Vector2::Scale(placement.scale, placement.local.min());
    Vector2 high = placement.origin + Vector2::Scale(placement.scale, placement.local.max());
    // A negative scale mirrors the element; the rectangle stays well formed.
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                std::abs(high.y - low.y)};
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentSize(ParentRect(*this));
    Rect inParent = Layout(Rect{0, 0, parentSize.x, parentSize.y}, anchorMin, anchorMax, anchoredPosition,
                           sizeDelta, pivot);
    return Rect{-pivot.x * inParent.width, -pivot.y * inParent.height, inParent.width, inParent.height};
}

Rect RectTransform::WorldRect() const {
    return WorldRectOf(Place());
}

Vector2 RectTransform::ScreenPosition() const {
    return Place().origin;
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    Placement placement = Place();
    Vector2 offset = screenPoint - placement.origin;
    auto divide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
    return {divide(offset.x, placement.scale.x), divide(offset.y, placement.scale.y)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = WorldRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y, 0.0f)};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentSize(ParentRect(*this));
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

} // namespace Engine
