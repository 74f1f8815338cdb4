#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {

// The rectangle of a UI element, laid out in its parent's rectangle by anchors, pivot, anchored
// position and size delta; the object's Transform contributes its local scale (x, y) about the pivot.
// The root of the tree is the screen: an element with no RectTransform above it lays out in
// (0, 0, Screen::width, Screen::height). Coordinates are screen pixels, origin bottom-left.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Local rectangle, relative to the pivot, unscaled.
    Rect rect() const;
    // The rectangle on screen (scales up the chain applied).
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return WorldRect().Contains(screenPoint); }
    // A screen point in this element's local space (relative to the pivot, unscaled).
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    // The pivot's place on screen.
    Vector2 ScreenPosition() const;
    // The four corners on screen (z 0): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along one axis keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Pure layout rule: the element's rectangle inside a parent rectangle (both in the same space).
    static Rect Layout(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                       Vector2 sizeDelta, Vector2 pivot);

    // Where an element sits on screen: its pivot, its scale, and its rect() relative to the pivot.
    // Placing children from their parent's placement walks a tree in one pass (the event system).
    struct Placement {
        Vector2 origin; // screen position of the pivot
        Vector2 scale;  // screen pixels per local unit
        Rect local;     // rect() of the element
    };
    static Placement ScreenPlacement();
    Placement PlaceIn(const Placement& parent) const;
    Placement Place() const;
    static Rect WorldRectOf(const Placement& placement);

private:
    Vector2 ParentSize(const RectTransform* parent) const;
};

} // namespace Engine
