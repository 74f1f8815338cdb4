#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/camera/RenderTexture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A camera as data: where it looks from (its transform: position, forward along +z, up),
// how it projects (perspective with a vertical field of view, or orthographic) and what it
// shows (culling mask of layers). The headless game only asks it where world points fall;
// the window front end draws through it.
//
// Viewport space: (0, 0) bottom-left to (1, 1) top-right of the picture, z the distance in
// front of the camera along its forward. Screen space: the same in pixels (origin
// bottom-left) of the screen, or of the target texture when one is set. The camera's
// transform scale is ignored.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The first enabled camera tagged "MainCamera" on an active object of the current world,
    // in scene order then creation order; null when there is none.
    static Ref<Camera> main();
    // Every enabled camera on an active object of the current world, in that order.
    static std::vector<Ref<Camera>> allCameras();

    float fieldOfView = 60.0f; // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the picture's height in world units (orthographic)
    int cullingMask = -1;          // bit n set: objects on layer n are drawn
    float depth = 0.0f;            // drawing order among cameras, lower first
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::optional<RenderTexture> targetTexture; // none: the camera draws on the screen

    // Width over height: set explicitly, else the picture's pixel size.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }
    // The picture's size in pixels: the target texture's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 forward() const;
    // Whether objects on this layer (0..31) are drawn by this camera.
    bool SeesLayer(int layer) const;

    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at viewport (x, y), z units in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    // What the camera sees, fixed at one moment: projecting many points of one frame through it
    // reads the camera's transform and picture size once instead of per point.
    struct Projection {
        Vector3 eye, right, up, forward;
        float halfWidth = 1.0f, halfHeight = 1.0f; // at one unit in front (perspective) or in world units
        bool orthographic = false;
        float pixelWidth = 1.0f, pixelHeight = 1.0f;

        // As Camera::WorldToScreenPoint at the moment the projection was taken.
        Vector3 WorldToScreenPoint(Vector3 worldPoint) const {
            const Vector3 offset = worldPoint - eye;
            const float x = Vector3::Dot(offset, right), y = Vector3::Dot(offset, up), z = Vector3::Dot(offset, forward);
            const float scale = orthographic ? 1.0f : z;
            return {(0.5f + 0.5f * x / (halfWidth * scale)) * pixelWidth,
                    (0.5f + 0.5f * y / (halfHeight * scale)) * pixelHeight, z};
        }
    };
    Projection TakeProjection() const;
    // The projection as the camera stands now. Taken once and kept while the camera's pose (its
    // transform and every parent), its lens and its picture size stay as they were, so the many
    // views that ask in one frame (fill bars, facing signs) share one instead of each walking the
    // transform chain; it equals TakeProjection() at the moment of the call.
    const Projection& CurrentProjection() const;
    // A ray from the near plane through the viewport or screen point.
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const;

private:
    // Half extents of the picture one unit in front (perspective) or in world units (orthographic).
    float HalfHeightAtUnit() const;

    std::optional<float> aspectOverride_;

    // What the kept projection was taken from.
    struct ProjectionKey {
        std::uint64_t poseStamp = 0;
        float fieldOfView = 0.0f, orthographicSize = 0.0f, aspect = 0.0f;
        int pixelWidth = 0, pixelHeight = 0;
        bool orthographic = false;
        bool operator==(const ProjectionKey&) const = default;
    };
    ProjectionKey CurrentProjectionKey() const;
    mutable std::optional<ProjectionKey> keptKey_;
    mutable Projection kept_;
};

} // namespace Engine
