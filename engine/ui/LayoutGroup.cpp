/*
 * Pins active children to their parent's top-left corner at the spots a derived class chooses.
 * SetLayout gathers the children, has Arrange fill in one corner for each, then converts those
 * corners to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::SetLayout() {
    std::vector<Ref<RectTransform>> children;
    for (int i = 0; i < transform().childCount(); ++i) {
        Transform& child = transform().GetChild(i);
        if (!child.gameObject().activeSelf()) continue;
        if (Ref<RectTransform> rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    std::vector<Vector2> corners(children.size());
    Arrange(children, corners);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        // Read before the anchors change, since a stretched child's size depends on them. Once
        // they meet in a point, sizeDelta alone is the size.
        Vector2 size = child.rect().size();
        child.anchorMin = {0.0f, 1.0f};
        child.anchorMax = {0.0f, 1.0f};
        // A 100 by 40 child with a centred pivot and corner (10, 20) lands at (60, -40).
        child.sizeDelta = size;
        // Anchored at the parent's top-left: x grows right, y grows up (so the layout's y is negated).
        child.anchoredPosition = {corners[i].x + child.pivot.x * size.x,
                                  -corners[i].y - (1.0f - child.pivot.y) * size.y};
    }
}

} // namespace Engine
