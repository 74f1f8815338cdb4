#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine {

class RectTransform;

// Places the active children of its object from the top-left corner inward; the children keep
// their own sizes. Applied when enabled, on request, and every late frame.
class LayoutGroup : public MonoBehaviour {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;

    void SetLayout();
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

protected:
    LayoutGroup() = default;
    // Top-left corner of each child, in the group's rectangle measured from its top-left (y down).
    virtual void Arrange(const std::vector<Ref<RectTransform>>& children, std::vector<Vector2>& corners) = 0;
};

} // namespace Engine
