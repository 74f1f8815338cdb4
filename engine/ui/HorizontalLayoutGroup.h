#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row, left to right, spacing apart.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

protected:
    void Arrange(const std::vector<Ref<RectTransform>>& children, std::vector<Vector2>& corners) override;
};

} // namespace Engine
