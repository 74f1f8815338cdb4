/*
 * Puts the storeroom into its open look and keeps its shelves in step with the areas the player
 * buys. Initialize runs the one-time guide, shows the meshes, sets every shelf and subscribes to
 * AREA_PURCHASED; each later purchase runs UpdateShelves again until Dispose unsubscribes. The
 * _active flag ties these together: it is true only between Initialize and Dispose.
 */
#include "places/utility/UtilityPurchasedState.h"

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/common/ItemUtilityView.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Utility::UtilityStates {

Injection::InjectFieldList UtilityPurchasedState::InjectFields() const {
    return Injection::Inject<&UtilityPurchasedState::_config, &UtilityPurchasedState::_timer,
                             &UtilityPurchasedState::_gameView>(UtilityState::InjectFields());
}

void UtilityPurchasedState::Initialize() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    UtilityView& view = *_utility->View;
    // Camera visit, guide step and path run only while the step is not yet recorded, so later
    // level starts open the storeroom without them.
    if (!hub.IsHasGuid(GuideStep)) {
        VisitWithCamera(_gameView);
        hub.OpenGuidStep(GuideStep);
        if (_gameManager->Model->Hotel() == 1) view.DrawPath();
    }
    _utility->Model->IsPurchased = true;
    if (Engine::GameObject* meshes = view.MeshesHolder().Get()) meshes->SetActive(true);
    view.HideWallsHiddenState();
    // Must be set before UpdateShelves, which returns at once while the flag is false and would
    // leave the shelves as the scene had them.
    _active = true;
    UpdateShelves();
    _gameManager->AREA_PURCHASED += {this, &UtilityPurchasedState::OnAreaPurchased};
}

void UtilityPurchasedState::Dispose() {
    // A second call, or one without Initialize before it, leaves the event alone.
    if (!_active) return;
    _active = false;
    _gameManager->AREA_PURCHASED -= {this, &UtilityPurchasedState::OnAreaPurchased};
}

// The bought area is ignored and all shelves are tested again, so the result does not depend on
// which purchase raised the event.
void UtilityPurchasedState::OnAreaPurchased(AreaController*) {
    UpdateShelves();
}

void UtilityPurchasedState::UpdateShelves() {
    if (!_active) return;
    const auto show = [this](ItemUtilityView* shelf) {
        if (!shelf) return;
        const AreaController* area = _gameManager->FindArea(shelf->AeraIndex());
        // An area that is not found counts as not bought. A shelf of area 3 stays hidden while
        // area 3 is missing or unbought, and appears on the first update after its purchase.
        shelf->gameObject().SetActive(area != nullptr && area->Model->IsPurchased);
    };
    for (const Engine::Ref<ItemUtilityView>& point : _utility->View->ItemsNone()) show(point.Get());
    for (const auto& [good, shelf] : _utility->ItemsMap) show(shelf);
}

} // namespace Game::Level::Utility::UtilityStates
