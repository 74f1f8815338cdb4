/*
 * Poses the receptionist once on entry, choosing the pose by the end of the figure's name, and
 * subscribes to no tick.
 */
#include "characters/guests/UnitReceptionState.h"

#include <string_view>

#include "characters/common/UnitController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Unit {

namespace {
// The part of the figure's name after its last "_" ("Receptionist_1" -> "1").
std::string_view NameSuffix(std::string_view name) {
    // A name without "_" is returned whole, so a figure named just "1" also plays Reception, while
    // "Desk_12" gives "12" and plays Reception2.
    const std::size_t cut = name.rfind('_');
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}
} // namespace

void UnitReceptionState::Initialize() {
    _unit->IsIdle = false;
    if (UnitView* view = _unit->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        if (NameSuffix(view->gameObject().name) == "1")
            view->Reception();
        else
            view->Reception2();
        view->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    }
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // One entry closes at most one step: when step 1 is closed here, step 4 waits for another
    // entry.
    if (!hub.IsHasGuid(1))
        hub.CloseGuidStep(1);
    else if (!hub.IsHasGuid(4))
        hub.CloseGuidStep(4);
}

} // namespace Game::Level::Unit
