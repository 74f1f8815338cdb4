/*
 * Sizes children to one cell and fills rows from the top left; corners must already hold an entry
 * for each child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

void GridLayoutGroup::Arrange(const std::vector<Ref<RectTransform>>& children,
                              std::vector<Vector2>& corners) {
    // Keeps the modulo and division below from dividing by zero.
    int columns = std::max(1, constraintCount);
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        children[i]->anchorMin = children[i]->anchorMax = {0.0f, 1.0f};
        children[i]->sizeDelta = cellSize;
        // With 3 columns, child 4 is in column 1, row 1.
        corners[i] = {padding.left + column * (cellSize.x + spacing.x),
                      padding.top + row * (cellSize.y + spacing.y)};
    }
}

} // namespace Engine
