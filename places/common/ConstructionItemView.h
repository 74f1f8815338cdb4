#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// A level-dependent building piece (a wall, a floor, an interior): its variants, of which at
// most one is shown. Variant k - 1 stands for hotel level k; levels past the list keep the
// last variant, a level of 0 or less shows none.
class ConstructionItemView : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> Meshes;

    void HideAllMeshes();
    // Shows the variant of a hotel level (and only it).
    void MeshesVisibilityLvl(int level);
    // Shows variant visualIndex and hides the others; an index outside the list hides all.
    void MeshesVisibilityIndex(int visualIndex);
    // Pops the whole piece (scale 0.5 -> 1.05 -> 0.95 -> 1) unless variant visualIndex is
    // already shown. It switches no variant itself.
    void MeshesTween(int visualIndex);
    // Called as every MeshesVisibilityLvl begins; pieces that animate their rise override it.
    virtual void ZoomIng() {}

    bool IsVariantShown(int visualIndex) const;
};

} // namespace Game::Level
