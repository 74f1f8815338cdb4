/*
 * Handles the storeroom's scene objects: the wall pieces of its closed look and the guide path to
 * the Booze shelf. Awake collects the wall pieces once, and the hide and level methods work on
 * that list, so they affect nothing before it. DrawPath only starts a coroutine; the decision
 * whether to draw is made when the delay has passed.
 */
#include "places/utility/UtilityView.h"

#include "characters/common/PlayerController.h"
#include "engine/scene/ComponentRegistry.h"
#include "flow/GameManager.h"
#include "places/common/ConstructionPieces.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"

namespace Game::Level {

namespace {
// The guide step the storeroom's opening starts.
constexpr int StoreroomGuideStep = 5;
} // namespace

void UtilityView::Awake() {
    // Pieces added under the holder later are not picked up, because the list is not collected
    // again.
    _wallsHiddenState = ConstructionPieces::Collect(_wallsHiddenStateHolder);
}

void UtilityView::HideWallsHiddenState() {
    ConstructionPieces::HideAll(_wallsHiddenState);
}

void UtilityView::UpdateWallsHiddenState(int level) {
    ConstructionPieces::ShowLevel(_wallsHiddenState, level);
}

void UtilityView::DrawPath() {
    // When the object is inactive in the hierarchy the request is dropped, not postponed.
    if (gameObject().activeInHierarchy()) StartCoroutine(DrawPathAfterDelay());
}

Engine::Coroutine UtilityView::DrawPathAfterDelay() {
    co_await Engine::WaitForSeconds(DrawPathDelaySeconds);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // Everything is looked up after the wait and not before it, because the step may be completed,
    // or the player replaced or moved, during those 0.7 seconds. The line therefore starts where
    // the player stands now.
    if (hub.IsHasGuid(StoreroomGuideStep)) co_return;
    const GameManager* manager = hub.mGameManager;
    Guide::AnimatedPathDrawer* path = hub.PathNav.Get();
    if (!path || !manager || !manager->Player || !manager->Player->View) co_return;
    // Empty entries are skipped and the first Booze shelf ends the search, so at most one path is
    // drawn. Without such a shelf nothing is drawn.
    for (const Engine::Ref<ItemUtilityView>& shelf : _items)
        if (shelf && shelf->Inventory() == ::Game::Config::InventoryType::Booze) {
            path->DrawPath(manager->Player->View->Position(), shelf->Position());
            co_return;
        }
}

void UtilityView::Register() {
    // The first two keys fill fields inherited from EntityView, whose C++ names are Type and
    // Number; the keys keep the underscore form.
    Engine::ComponentRegistry::Register<UtilityView>("UtilityView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("_cameraAngleSign", &UtilityView::_cameraAngleSign)
        .Field("_meshesHolder", &UtilityView::_meshesHolder)
        .Field("_wallsHiddenStateHolder", &UtilityView::_wallsHiddenStateHolder)
        .Field("_items", &UtilityView::_items)
        .Field("_itemsNone", &UtilityView::_itemsNone);
}

} // namespace Game::Level
