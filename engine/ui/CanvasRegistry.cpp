/*
 * Holds raw pointers to the canvases that joined and, on each request, filters them to active
 * roots of one kind, sorts them and rebuilds the result. Both queries refill the same buffers, so
 * a world-space query also replaces the list behind a reference that RootsInDrawOrder returned
 * earlier.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasRegistry::Add(Canvas& canvas) {
    // Joining again keeps the single entry and its place, which breaks ties in the sort.
    if (std::find(members_.begin(), members_.end(), &canvas) == members_.end()) members_.push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase(members_, &canvas);
}

void CanvasRegistry::CollectRoots(bool worldSpace, bool bySortingOrder) {
    keyed_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Canvas* canvas = members_[i];
        const bool inWorld = canvas->renderMode == Canvas::RenderMode::WorldSpace;
        if (inWorld != worldSpace || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        keyed_.push_back({bySortingOrder ? canvas->sortingOrder : 0, world_.OrderOf(canvas->gameObject()), i, canvas});
    }
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.sceneOrder != b.sceneOrder) return a.sceneOrder < b.sceneOrder;
        // No two entries share this index, so the order is fully determined although std::sort is
        // not stable.
        return a.joined < b.joined;
    });
    roots_.clear();
    for (const Keyed& entry : keyed_)
        roots_.emplace_back(entry.canvas);
}

const std::vector<Ref<Canvas>>& CanvasRegistry::RootsInDrawOrder() {
    CollectRoots(false, true);
    return roots_;
}

std::vector<Ref<Canvas>> CanvasRegistry::WorldSpaceRoots() {
    CollectRoots(true, false);
    return roots_;
}

} // namespace Engine
