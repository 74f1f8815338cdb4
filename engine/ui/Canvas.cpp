#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    Ref<Transform> parent = transform().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

std::vector<Ref<Canvas>> Canvas::RootsInDrawOrder() {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Canvas>& canvas : SceneObject::FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->renderMode == RenderMode::ScreenSpaceOverlay)
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

std::vector<Ref<Canvas>> Canvas::WorldSpaceRoots() {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Canvas>& canvas : SceneObject::FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->renderMode == RenderMode::WorldSpace)
            canvases.push_back(canvas);
    return canvases;
}

} // namespace Engine
