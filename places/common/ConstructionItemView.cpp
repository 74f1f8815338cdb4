/*
 * Switches a building piece between its variants and plays a scale pop on the piece as a whole.
 * The level call turns a 1-based level into an index, while the index call uses its number as
 * given. MeshesTween asks IsVariantShown first, so it has to run before the switch to the same
 * variant; after it, the pop is skipped.
 */
#include "places/common/ConstructionItemView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"

namespace Game::Level {

void ConstructionItemView::HideAllMeshes() {
    for (const auto& mesh : Meshes)
        if (mesh) mesh->SetActive(false);
}

void ConstructionItemView::MeshesVisibilityLvl(int level) {
    // Stands before the empty check, so an override runs even for a piece with no variants.
    ZoomIng();
    const int count = static_cast<int>(Meshes.size());
    if (count == 0) return;
    // With 3 variants, level 5 gives min(5, 3) - 1 = 2, the last one; level 0 gives -1, which
    // matches no index, so all go off.
    const int shown = std::min(level, count) - 1;
    for (int i = 0; i < count; ++i)
        if (Meshes[static_cast<std::size_t>(i)]) Meshes[static_cast<std::size_t>(i)]->SetActive(i == shown);
}

void ConstructionItemView::MeshesVisibilityIndex(int visualIndex) {
    const int count = static_cast<int>(Meshes.size());
    for (int i = 0; i < count; ++i)
        if (Meshes[static_cast<std::size_t>(i)])
            Meshes[static_cast<std::size_t>(i)]->SetActive(i == visualIndex);
}

bool ConstructionItemView::IsVariantShown(int visualIndex) const {
    if (visualIndex < 0 || visualIndex >= static_cast<int>(Meshes.size())) return false;
    const auto& mesh = Meshes[static_cast<std::size_t>(visualIndex)];
    // Also false while a parent is inactive, so a variant under a hidden holder counts as not
    // shown.
    return mesh && mesh->activeInHierarchy();
}

void ConstructionItemView::MeshesTween(int visualIndex) {
    if (IsVariantShown(visualIndex)) return;
    Engine::Transform& piece = transform();
    // A pop started while the last one runs begins again from its small scale.
    Engine::Tweens::Kill(piece);
    piece.SetLocalScale(Engine::Vector3::one() * 0.5f);
    // Tagged below with the piece as its target, which lets the Kill above find it on the next
    // call.
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::DOScale(piece, 1.05f, 0.3f).SetEase(Engine::Ease::InOutExpo))
        .Append(Engine::Tweens::DOScale(piece, 0.95f, 0.2f))
        .Append(Engine::Tweens::DOScale(piece, 1.0f, 0.2f))
        .SetTarget(Engine::Tweens::TargetOf(piece));
}

} // namespace Game::Level
