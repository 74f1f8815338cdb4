/*
 * Gathers the level pieces under a holder and passes one hide or level call to each, skipping null
 * entries.
 */
#include "places/common/ConstructionPieces.h"

namespace Game::Level {

ConstructionPieces::List ConstructionPieces::Collect(const Engine::Ref<Engine::GameObject>& holder) {
    if (!holder) return {};
    // Pieces inactive now are missing from the list, so a kept list does not cover those activated
    // later.
    return holder->GetComponentsInChildren<ConstructionItemView>(false);
}

void ConstructionPieces::HideAll(const List& pieces) {
    for (const auto& piece : pieces)
        if (piece) piece->HideAllMeshes();
}

void ConstructionPieces::ShowLevel(const List& pieces, int level) {
    for (const auto& piece : pieces)
        if (piece) piece->MeshesVisibilityLvl(level);
}

} // namespace Game::Level
