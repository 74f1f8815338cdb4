/*
 * Converts points between world, viewport and screen space, and keeps a process-wide list of
 * cameras from which the main one is chosen. World points are turned into the camera's own axes
 * and divided by the half extents of the picture; the way back multiplies by the same extents.
 * Screen conversions go through viewport space, and rays are built from a point on the near plane.
 * CurrentProjection caches the pose and extents so that many points can share them.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

// Every camera alive in the process, in creation order. Cameras are few, so a flat list
// that main() filters is cheaper than a scene search on every call.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::vector<Camera*> EnabledCamerasInOrder() {
    World* world = World::Current();
    std::vector<Camera*> found;
    if (world == nullptr) return found;
    for (Camera* camera : LiveCameras()) {
        // IsAlive is tested first, so the object of a camera that is no longer alive is not asked
        // for.
        if (camera->IsAlive() && &camera->gameObject().world() == world && camera->isActiveAndEnabled())
            found.push_back(camera);
    }
    // The stable sort leaves cameras with equal scene order in creation order, which is the order
    // of the live list.
    std::stable_sort(found.begin(), found.end(), [world](const Camera* a, const Camera* b) {
        return world->OrderOf(a->gameObject()) < world->OrderOf(b->gameObject());
    });
    return found;
}

} // namespace

Camera::Camera() {
    // The list holds raw pointers, so the destructor must take this one out again.
    LiveCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(LiveCameras(), this);
}

// Asked by many views every frame: the first in order found in one pass, without building and
// sorting the list of all cameras (ties keep creation order, as the sorted list does).
Ref<Camera> Camera::main() {
    World* world = World::Current();
    if (world == nullptr) return {};
    Camera* first = nullptr;
    std::pair<std::uint64_t, std::uint64_t> firstOrder;
    for (Camera* camera : LiveCameras()) {
        if (!camera->IsAlive() || &camera->gameObject().world() != world || !camera->isActiveAndEnabled() ||
            !camera->CompareTag(kMainCameraTag))
            continue;
        const auto order = world->OrderOf(camera->gameObject());
        // The strict comparison lets the earlier created camera win a tie.
        if (first == nullptr || order < firstOrder) {
            first = camera;
            firstOrder = order;
        }
    }
    return Ref<Camera>(first);
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : EnabledCamerasInOrder())
        cameras.emplace_back(camera);
    return cameras;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width : Screen::width;
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height : Screen::height;
}

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    const int height = pixelHeight();
    // A picture without height gives a square aspect instead of a division by zero.
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

Vector3 Camera::forward() const {
    return transform().forward();
}

bool Camera::SeesLayer(int layer) const {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, so such layers
    // are refused first. With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and is seen, while
    // layer 1 gives 2, whose lowest bit is 0.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0;
}

float Camera::HalfHeightAtUnit() const {
    if (orthographic) return orthographicSize;
    // Dividing by 360 rather than 180 halves the angle while turning it into radians: 60 degrees
    // gives tan(30°), about 0.577.
    return static_cast<float>(std::tan(fieldOfView * std::numbers::pi / 360.0));
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Transform& eye = transform();
    // The inverse rotation expresses the offset from the eye in the camera's axes, so local.z is
    // the distance along its forward.
    const Vector3 local = Quaternion::Inverse(eye.rotation()) * (worldPoint - eye.position());
    const float halfHeight = HalfHeightAtUnit();
    const float halfWidth = halfHeight * aspect();
    // Perspective divides by the depth; a point behind the camera comes out mirrored, as
    // the projection does, and one exactly in the camera's plane lands at infinity.
    const float scale = orthographic ? 1.0f : local.z;
    // For an orthographic size of 5 and an aspect of 2 the half width is 10, so local x = 5 lands
    // at 0.5 + 0.25 = 0.75.
    return {0.5f + 0.5f * local.x / (halfWidth * scale), 0.5f + 0.5f * local.y / (halfHeight * scale),
            local.z};
}

Camera::Projection Camera::TakeProjection() const {
    const Transform& eye = transform();
    const Quaternion rotation = eye.rotation();
    Projection projection;
    projection.eye = eye.position();
    projection.right = rotation * Vector3{1.0f, 0.0f, 0.0f};
    projection.up = rotation * Vector3{0.0f, 1.0f, 0.0f};
    projection.forward = rotation * Vector3{0.0f, 0.0f, 1.0f};
    projection.halfHeight = HalfHeightAtUnit();
    projection.halfWidth = projection.halfHeight * aspect();
    projection.orthographic = orthographic;
    projection.pixelWidth = static_cast<float>(pixelWidth());
    projection.pixelHeight = static_cast<float>(pixelHeight());
    return projection;
}

Camera::ProjectionKey Camera::CurrentProjectionKey() const {
    // Whatever TakeProjection comes to read must also be represented here, or CurrentProjection
    // would return a stale result. The aspect is stored as resolved, so setting or resetting the
    // override changes the key too.
    return {transform().chainChangeStamp(), fieldOfView, orthographicSize, aspect(), pixelWidth(), pixelHeight(),
            orthographic};
}

const Camera::Projection& Camera::CurrentProjection() const {
    const ProjectionKey key = CurrentProjectionKey();
    // The key starts empty, so the first call takes a projection. The returned reference is to the
    // kept object, whose contents change when a later call finds a different key.
    if (keptKey_ != key) {
        kept_ = TakeProjection();
        keptKey_ = key;
    }
    return kept_;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float halfHeight = HalfHeightAtUnit();
    const float halfWidth = halfHeight * aspect();
    const float scale = orthographic ? 1.0f : viewportPoint.z;
    // Undoes WorldToViewportPoint: 0..1 becomes -1..1, then is scaled by the half extents, and in
    // perspective also by the depth. At depth 0 a perspective camera maps every viewport point to
    // its own position.
    const Vector3 local{(viewportPoint.x - 0.5f) * 2.0f * halfWidth * scale,
                        (viewportPoint.y - 0.5f) * 2.0f * halfHeight * scale, viewportPoint.z};
    const Transform& eye = transform();
    return eye.position() + eye.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    // At least one pixel, so an empty picture does not divide by zero.
    const float width = static_cast<float>(std::max(1, pixelWidth()));
    const float height = static_cast<float>(std::max(1, pixelHeight()));
    return {screenPoint.x / width, screenPoint.y / height, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    return {viewportPoint.x * static_cast<float>(pixelWidth()),
            viewportPoint.y * static_cast<float>(pixelHeight()), viewportPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays spread from the eye through the near-plane
    // point. The z passed in is ignored in both cases.
    if (orthographic) return Ray(onNear, forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

} // namespace Engine
