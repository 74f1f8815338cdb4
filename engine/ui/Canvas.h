#pragma once

#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

// The root of a UI tree, drawn over the scene. Root canvases draw in ascending sortingOrder
// (ties in scene order, then creation order); inside a canvas, children draw after their parent,
// in sibling order, so the last drawn element is on top. A canvas nested in another draws as
// part of its parent.
// A canvas in WorldSpace stands in the scene instead (place signs, fill bars): its pivot is its
// object's position, its layout units are scaled by its transform into world units; it draws
// over the scene, facing the camera, and takes no pointer events.
// A canvas in ScreenSpaceCamera lays out and takes pointer events as an overlay canvas does (screen
// pixels); its worldCamera is the camera whose picture it covers, the one that converts between
// the scene and the canvas (none: the main camera).
class Canvas : public MonoBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f; // data for the window: how far in front of its camera it stands

    // The camera that converts scene points for this canvas: worldCamera, else the main camera.
    Ref<Camera> EventCamera() const;
    // A screen point in the local space of a rectangle of this canvas (relative to its pivot,
    // unscaled): where a finger or a scene point lands inside that element.
    static Vector2 ScreenToCanvasPoint(const RectTransform& rect, Vector2 screenPoint);
    // A scene point as seen by this canvas's camera, in the local space of the rectangle; empty
    // without a camera or behind it.
    std::optional<Vector2> WorldToCanvasPoint(const RectTransform& rect, Vector3 worldPoint) const;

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
