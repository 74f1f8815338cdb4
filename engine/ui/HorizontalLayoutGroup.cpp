/*
 * Places children side by side at their own widths, all at the top padding.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalLayoutGroup::Arrange(const std::vector<Ref<RectTransform>>& children,
                                    std::vector<Vector2>& corners) {
    float x = padding.left;
    for (size_t i = 0; i < children.size(); ++i) {
        corners[i] = {x, padding.top};
        // Padding 10, a first width of 50 and spacing 5 put the second child at 65.
        x += children[i]->rect().width + spacing;
    }
}

} // namespace Engine
