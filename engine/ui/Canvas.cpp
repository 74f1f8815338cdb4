#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    Ref<Transform> parent = transform().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

} // namespace Engine
