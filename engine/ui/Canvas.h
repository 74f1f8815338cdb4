#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

// The root of a UI tree, drawn over the scene. Root canvases draw in ascending sortingOrder
// (ties in scene order, then creation order); inside a canvas, children draw after their parent,
// in sibling order, so the last drawn element is on top. A canvas nested in another draws as
// part of its parent.
// A canvas in WorldSpace stands in the scene instead (place signs, fill bars): its pivot is its
// object's position, its layout units are scaled by its transform into world units; it draws
// over the scene, facing the camera, and takes no pointer events.
class Canvas : public MonoBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    bool isRootCanvas() const;
    // The active root canvases of the screen in the current world, first drawn first (what the
    // event system raycasts topmost-last and the window draws). Kept by the world's
    // CanvasRegistry; the list holds until the next call.
    static const std::vector<Ref<Canvas>>& RootsInDrawOrder();
    // The active root canvases that stand in the scene, in scene order.
    static std::vector<Ref<Canvas>> WorldSpaceRoots();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
