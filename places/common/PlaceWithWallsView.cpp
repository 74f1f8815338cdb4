/*
 * Gathers a place's two wall sets from their holders and shows or hides each one. Awake fills both
 * lists, and the other methods only hand them on, so a call made before Awake works on an empty
 * list.
 */
#include "places/common/PlaceWithWallsView.h"

#include "places/common/ConstructionPieces.h"

namespace Game::Level {

void PlaceWithWallsView::Awake() {
    _wallsHiddenState = ConstructionPieces::Collect(_wallsHiddenStateHolder);
    _wallsPurchasedState = ConstructionPieces::Collect(_wallsPurchasedStateHolder);
}

// Independent of the purchased set: hiding one leaves the other as it is, so a change of state has
// to hide one set and update the other.
void PlaceWithWallsView::HideWallsHiddenState() {
    ConstructionPieces::HideAll(_wallsHiddenState);
}
void PlaceWithWallsView::HideWallsPurchasedState() {
    ConstructionPieces::HideAll(_wallsPurchasedState);
}
void PlaceWithWallsView::UpdateWallsHiddenState(int level) {
    ConstructionPieces::ShowLevel(_wallsHiddenState, level);
}
void PlaceWithWallsView::UpdateWallsPurchasedState(int level) {
    ConstructionPieces::ShowLevel(_wallsPurchasedState, level);
}

} // namespace Game::Level
