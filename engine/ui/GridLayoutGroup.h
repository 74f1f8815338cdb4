#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, row by row, constraintCount cells to a row. Each child takes
// the cell's size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int constraintCount = 1; // cells per row, at least 1

protected:
    void Arrange(const std::vector<Ref<RectTransform>>& children, std::vector<Vector2>& corners) override;
};

} // namespace Engine
