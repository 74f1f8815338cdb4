/*
 * Resizes a rect to a width-to-height ratio, either deriving one side from the other or fitting it
 * against the parent's size. Apply reads the current sizes afresh on every call, so later changes
 * to the rect or its parent are picked up.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Falls back to the screen size when there is no parent or the parent has no RectTransform.
Vector2 ParentSize(const RectTransform& rect) {
    Ref<Transform> parent = rect.transform().parent();
    if (parent)
        if (Ref<RectTransform> parentRect = parent->GetComponent<RectTransform>())
            return parentRect->rect().size();
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Centres the rectangle on its parent with a fixed size.
void FillParentCentred(RectTransform& rect, Vector2 size, Vector2 parentSize) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = Vector2::zero();
    // With anchors on the parent's corners, sizeDelta is the difference from its size: 400 wide in
    // 1000 gives -600.
    rect.sizeDelta = size - parentSize;
}

} // namespace

void AspectRatioFitter::Set(AspectMode mode, float ratio) {
    aspectMode = mode;
    aspectRatio = ratio;
    Apply();
}

void AspectRatioFitter::Apply() {
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect || aspectRatio <= 0.0f) return;
    Vector2 size = rect->rect().size();
    switch (aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        Vector2 parent = ParentSize(*rect);
        if (parent.y <= 0.0f) return;
        bool parentWider = parent.x / parent.y > aspectRatio;
        // For a 200 by 100 parent and ratio 1, parentWider is true: fitting matches the height
        // (100 by 100), enveloping the width (200 by 200).
        bool matchHeight = (aspectMode == AspectMode::FitInParent) == parentWider;
        Vector2 fitted = matchHeight ? Vector2{parent.y * aspectRatio, parent.y}
                                     : Vector2{parent.x, parent.x / aspectRatio};
        FillParentCentred(*rect, fitted, parent);
        return;
    }
    }
}

} // namespace Engine
