/*
 * Stacks the children down a single column, each starting at the left padding.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void VerticalLayoutGroup::Arrange(const std::vector<Ref<RectTransform>>& children,
                                  std::vector<Vector2>& corners) {
    // corners must already hold an entry for each child, since it is written by index. With top
    // padding 10, spacing 5 and heights 30 and 20, the y values are 10 and 45.
    float y = padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        corners[i] = {padding.left, y};
        y += children[i]->rect().height + spacing;
    }
}

} // namespace Engine
