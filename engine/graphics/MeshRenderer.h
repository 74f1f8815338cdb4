#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Material.h"

namespace Engine {

// The solid shapes the window can draw.
enum class PrimitiveShape {
    Box,      // size: the edges along local x, y, z
    Cylinder, // size: x and z the diameters, y the height; axis along local y
    Capsule,  // as the cylinder, with half-sphere caps inside the height
    Quad,     // size: x by y in the local x-y plane, facing local -z (z unused)
};

// What a scene object looks like in the window: one flat-coloured primitive around the object's
// pivot (plus center), scaled by its transform. It is scene data only; the headless game never
// reads it. A disabled renderer, or one on an inactive object, is not drawn: it is in its world's
// MeshRendererRegistry only while enabled (no frame callbacks, so it costs nothing per frame).
class MeshRenderer : public MonoBehaviour {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 center; // offset of the shape's middle from the pivot, local units
    Color color = Color::white();
    Material material; // this renderer's own copy

    // Registers "MeshRenderer" and its fields for scene and template files. Safe to call again.
    static void Register();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
