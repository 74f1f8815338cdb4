#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/MaterialField.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void MeshRenderer::Register() {
    ComponentRegistry::RegisterEnum<PrimitiveShape>({
        {"Box", PrimitiveShape::Box},
        {"Cylinder", PrimitiveShape::Cylinder},
        {"Capsule", PrimitiveShape::Capsule},
        {"Quad", PrimitiveShape::Quad},
    });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("shape", &MeshRenderer::shape)
        .Field("size", &MeshRenderer::size)
        .Field("center", &MeshRenderer::center)
        .Field("color", &MeshRenderer::color)
        .Field("material", &MeshRenderer::material);
}

} // namespace Engine
