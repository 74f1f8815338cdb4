/*
 * Ties engine component types to the names and fields that scene and template files use. Register
 * hands each type's member pointers to ComponentRegistry, which the serializer consults to create
 * components and to read and write their fields. The render texture codec stands ahead of Register
 * because a template specialisation must be declared before its first use.
 */
#include "engine/scene/WorldComponents.h"

#include "engine/anim/Light.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/graphics/MaterialField.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// A target texture as {"name", "width", "height"}; null or absent: the screen.
template <> struct FieldCodec<std::optional<RenderTexture>> {
    // Null clears the target, while a malformed value is reported and leaves the current one
    // unchanged.
    static void Read(const Json& j, std::optional<RenderTexture>& v, const FieldReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // The order matters: value() throws on anything but an object, so that test comes first.
        // The integer test precedes the size test, so a width of 256.5 is refused rather than cut
        // to 256. A width of 256 with a height of 0 is refused as well.
        if (!j.is_object() || !j.value("width", Json()).is_number_integer() ||
            !j.value("height", Json()).is_number_integer() || j.value("width", 0) <= 0 ||
            j.value("height", 0) <= 0) {
            ReportFieldError(c, "expected {\"name\", \"width\", \"height\"} with a positive size");
            return;
        }
        v = RenderTexture{j.value("name", std::string()), j.value("width", 0), j.value("height", 0)};
    }
    // An empty target is written as null, which Read turns back into an empty one.
    static Json Write(const std::optional<RenderTexture>& v, const FieldWriteContext&) {
        if (!v) return nullptr;
        return Json{{"name", v->name}, {"width", v->width}, {"height", v->height}};
    }
};

namespace {

// Adds the fields every collider shares from the Collider base, then returns the same builder so
// the caller can chain the shape's own. It takes a non-const reference, which is why callers keep
// the builder in a named variable.
template <class T> ComponentTypeBuilder<T>& ColliderFields(ComponentTypeBuilder<T>& type) {
    return type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

} // namespace

void WorldComponents::Register() {
    // These strings are part of the file format. Renaming one makes existing files fail to match
    // it: an unknown type drops the component, and an unknown field is reported and left unread.
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
    auto box = ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ColliderFields(box).Field("size", &BoxCollider::size);
    auto sphere = ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ColliderFields(sphere).Field("radius", &SphereCollider::radius);
    auto capsule = ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("effect", &ParticleSystem::effect)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake);
    // Gives the enum its text names, registered ahead of the component whose textureMode uses it.
    ComponentRegistry::RegisterEnum<LineRenderer::TextureMode>({
        {"Stretch", LineRenderer::TextureMode::Stretch},
        {"Tile", LineRenderer::TextureMode::Tile},
    });
    ComponentRegistry::Register<LineRenderer>("LineRenderer")
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("material", &LineRenderer::material)
        .Field("positions", &LineRenderer::positions_);
    // Same pattern as the line texture mode: names first, then the component with the field of
    // that enum.
    ComponentRegistry::RegisterEnum<Light::LightType>({
        {"Directional", Light::LightType::Directional},
        {"Point", Light::LightType::Point},
        {"Spot", Light::LightType::Spot},
    });
    ComponentRegistry::Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
    // MeshRenderer lists its fields in its own class; calling it here lets one Register cover it
    // too.
    MeshRenderer::Register();
}

} // namespace Engine
