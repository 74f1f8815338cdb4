/*
 * Holds what the storeroom states share: the test for opening, the lookup of the storeroom's area
 * and the camera visit. The storeroom controller is injected, so none of the methods may be called
 * before injection has filled _utility.
 */
#include "places/utility/UtilityState.h"

#include "characters/camera/CameraController.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityView.h"

namespace Game::Level::Utility::UtilityStates {

Injection::InjectFieldList UtilityState::InjectFields() const {
    // Extends the base class's list; a derived state has to chain to this one in the same way, or
    // _utility stays null.
    return Injection::Inject<&UtilityState::_utility>(EntityState::InjectFields());
}

bool UtilityState::IsOpen(const AreaController* area, int stars) const {
    // A missing area is treated as unbought, so callers may pass the result of Area() straight in.
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    return _utility->IsPurchasable(areaBought, stars, _utility->Model->TargetPurchaseValue);
}

AreaController* UtilityState::Area() const {
    return _gameManager->FindArea(_utility->Model->Area);
}

void UtilityState::VisitWithCamera(UI::GameView* gameView) const {
    ::CameraController* camera = gameView ? gameView->CameraController.Get() : nullptr;
    Engine::GameObject* meshes = _utility->View->MeshesHolder().Get();
    // Without a camera or a meshes object the visit is skipped silently; the caller gets no sign
    // of it.
    if (!camera || !meshes) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&meshes->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

} // namespace Game::Level::Utility::UtilityStates
