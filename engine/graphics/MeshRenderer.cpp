#include "engine/graphics/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MaterialField.h"
#include "engine/graphics/MeshRendererRegistry.h"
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

void MeshRenderer::OnEnable() {
    MeshRendererRegistry::Join(*this);
}

void MeshRenderer::OnDisable() {
    MeshRendererRegistry::Leave(*this);
}

} // namespace Engine
