/*
 * Swaps a seat between its waiting look and the base class's looks.
 */
#include "places/common/ItemBonfirePlaceView.h"

namespace Game::Level {

void ItemBonfirePlaceView::SetVisual(int state) {
    if (state == Seated) {
        if (_waiting) _waiting->MeshesVisibilityIndex(0);
        if (_used) _used->HideAllMeshes();
        if (_available) _available->HideAllMeshes();
        return;
    }
    // State 2, like any value other than 0 and 1, passes false here.
    ItemReusableView::SetVisual(state == Available, 0);
    if (_waiting) _waiting->HideAllMeshes();
}

} // namespace Game::Level
