/*
 * Brings a guest to its room and settles at the start of the walk whether it will have a need
 * there. Initialize finds the room, may give the guest a need and picks the end point accordingly;
 * OnReachDistance switches to the waiting state and then shows and announces the need. The shared
 * flags IsSpecialNeed and IsNeedComplete keep another need from being given out while one is open,
 * and UnitWaitingState resets them when it is settled.
 */
#include "characters/guests/UnitWalkToRoomState.h"

#include <algorithm>
#include <memory>
#include <string>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWaitingState.h"
#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Unit {

namespace {
// The room's customer point for its level, else its door point; null without either.
Engine::Ref<Engine::Transform> CustomerPointOf(const RoomController& room, bool byLevel) {
    const RoomView* view = room.View.Get();
    if (!view) return nullptr;
    const int level = room.Model ? room.Model->Lvl : 0;
    // With three customer points, levels 0 to 2 use their own and level 3 falls back to the door
    // point, as does a level whose entry is empty.
    if (byLevel && level >= 0 && level < static_cast<int>(view->CustomerArray.size()) &&
        view->CustomerArray[static_cast<std::size_t>(level)])
        return view->CustomerArray[static_cast<std::size_t>(level)];
    return view->CustomerPosition;
}
} // namespace

void UnitWalkToRoomState::Initialize() {
    const auto found = _gameManager->CustomerRoomMap.find(_unit);
    _room = found != _gameManager->CustomerRoomMap.end() ? found->second : nullptr;
    if (!_room) {
        Engine::Log::Warning("A guest was sent to its room without one; it leaves");
        WalkToRemove();
        // The guest is already on its way out, so the base walk must not start for this state.
        return;
    }
    // Runs before hasNeed is read, because it may give the guest its good.
    ConfirmUnitSpecialTask();
    hasNeed = _unit->Inventory != Config::InventoryType::None;
    if (hasNeed) {
        // After a need is given out IsNeedComplete stays false, so clearing this flag doesn't let
        // another one start before this one is settled.
        LoadResourceController::IsSpecialNeed = false;
    } else if (UnitView* view = _unit->View.Get()) {
        if (auto need = view->Need()) need->gameObject().SetActive(false);
    }
    const Engine::Ref<Engine::Transform> point = CustomerPointOf(*_room, !hasNeed);
    SetDestination(point                ? point->position()
                   : _room->Transform() ? _room->Transform()->position()
                                        : Engine::Vector3{});
    UnitWalkState::Initialize();
}

void UnitWalkToRoomState::ConfirmUnitSpecialTask() {
    if (LoadResourceController::IsSpecialNeed || !LoadResourceController::IsNeedComplete) return;
    if (!_gameManager->IsSpecialNeed()) return;
    LoadResourceController::IsSpecialNeed = true;
    LoadResourceController::IsNeedComplete = false;
    _unit->SetInventoryType(LoadResourceController::GetInstance().GetInventoryType());
}

void UnitWalkToRoomState::OnReachDistance() {
    const bool need = hasNeed;
    UnitController* unit = _unit;
    GameManager* gameManager = _gameManager;
    // The switch comes before the need is announced, so the waiting state is the guest's current
    // one when others hear of it.
    unit->SwitchToState(std::make_unique<UnitWaitingState>(need));
    if (!need) return;
    // This state is disposed now; what follows uses only the guest and the level.
    UnitView* view = unit->View.Get();
    const Config::InventoryType good = unit->Inventory;
    if (view) {
        view->Idle(0);
        if (auto agent = view->agent()) agent->SetEnabled(false);
        view->transform().SetEulerAngles({0.0f, -180.0f, 0.0f});
        view->Wave();
        if (auto marker = view->Need()) {
            marker->gameObject().SetActive(true);
            const auto index = static_cast<std::size_t>(good);
            // A marker without an icon, or a good beyond the sprite table, leaves the picture as
            // it was; the marker still shows.
            if (auto icon = marker->Find("icon"); icon && index < Config::ConstConfig::SpriteName.size())
                if (auto image = icon->GetComponent<Engine::Image>())
                    image->sprite = "UITexture/" + std::string(Config::ConstConfig::SpriteName[index]);
        }
    }
    gameManager->FireCustomerNeed(true, good);
    auto& special = gameManager->SpecialCustomers;
    // The search keeps a guest from being listed twice.
    if (std::find(special.begin(), special.end(), unit) == special.end()) special.push_back(unit);
    // The good is not None here, so the waiting state, which listens for the same event, doesn't
    // take the announcement for a hand-over.
    Events::EventManager::Instance().dispacthEvent("SpecialNeedState", good);
}

} // namespace Game::Level::Unit
