/*
 * Looks up the graphic's rectangle on its own object at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

Ref<RectTransform> Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

} // namespace Engine
