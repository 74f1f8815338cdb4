/*
 * Switches a reusable pad between its two mesh sets and finds the point for its effect; either set
 * may be missing.
 */
#include "places/common/ItemReusableView.h"

#include "engine/core/Transform.h"

namespace Game::Level {

void ItemReusableView::SetVisual(bool isAvailable, int visualIndex) {
    if (isAvailable) {
        // The tween call goes first, while the meshes still show the previous look; after the
        // visibility call the variant would already be showing.
        if (_available) {
            _available->MeshesTween(visualIndex);
            _available->MeshesVisibilityIndex(visualIndex);
        }
        if (_used) _used->HideAllMeshes();
        return;
    }
    if (_used) _used->MeshesVisibilityIndex(visualIndex);
    if (_available) _available->HideAllMeshes();
}

Engine::Vector3 ItemReusableView::GetVfxPos() const {
    // A missing set, an empty one or a null first mesh falls back to the pad's own position.
    if (!_available || _available->Meshes.empty() || !_available->Meshes.front()) return Position();
    return _available->Meshes.front()->transform().position();
}

} // namespace Game::Level
