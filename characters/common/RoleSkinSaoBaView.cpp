/*
 * Copies the configured colour to the renderer on each enable, if a renderer is set.
 */
#include "characters/common/RoleSkinSaoBaView.h"

namespace Game::Level {

void RoleSkinSaoBaView::OnEnable() {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->color = material;
}

} // namespace Game::Level
