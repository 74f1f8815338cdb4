#include "characters/guests/UnitReceptionState.h"

#include "characters/common/UnitController.h"
#include "engine/core/Transform.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Unit {

void UnitReceptionState::Initialize() {
    _unit->IsIdle = false;
    if (UnitView* view = _unit->View.Get()) view->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (!hub.IsHasGuid(1))
        hub.CloseGuidStep(1);
    else if (!hub.IsHasGuid(4))
        hub.CloseGuidStep(4);
}

} // namespace Game::Level::Unit
