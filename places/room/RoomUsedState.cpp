/*
 * Takes a room from used back to available. Initialize saves the room as used, and UpdateMode
 * gives the items their cleaning time, offers them and listens for their finish. Each finish lands
 * in OnItemFinished, which shows the item clean and switches the state once no item has time left.
 * The items' Duration is the shared measure: above 0 an item is still dirty, at 0 or below it is
 * clean.
 */
#include "places/room/RoomUsedState.h"

#include <memory>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/GuideMode.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemReusablePointsView.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/room/BooTween.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Room::RoomState {

using Config::ConstConfig;
using Events::EventManager;

namespace {

constexpr int GuideStepCleanRoom = 2;

// The guide's highlight of the item just cleaned.
int GuideItemId(const std::string& itemName) {
    if (itemName == "Bed") return 1002;
    if (itemName == "Carpet") return 1003;
    if (itemName == "Wardrobe") return 1004;
    return 0;
}

} // namespace

void RoomUsedState::Initialize() {
    RoomUpdateState::Initialize();
    _room->View->SetCleanningBoard(true);
    _room->IsNoClean = false;
    // Saved on entry, so after a restart SwitchToBoughtState brings the room back into this state.
    _gameManager->Model->SavePlaceIsUsed(_room->Model->ID, 1);
    if (_room->Config && _room->Config->Number == 1)
        LoadResourceController::GetInstance().OpenGuidStep(GuideStepCleanRoom);
    UpdateMode();
    EventManager::Instance().onEvent(ConstConfig::Event_RoomCleanUpdateMode, this,
                                     [this](const std::any& payload) { UpdateMode(payload); });
    _listening = true;
}

void RoomUsedState::Dispose() {
    RoomUpdateState::Dispose();
    // The base Dispose has already cleared _active, so this class needs a flag of its own to know
    // whether its subscriptions are in place.
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().offEvent(ConstConfig::Event_RoomCleanUpdateMode, this);
    for (ItemRoomController* item : _room->Items())
        item->ITEM_FINISHED -= {this, &RoomUsedState::OnItemFinished};
}

// A cleaner found for the area sets the time for the whole room, even for items the player cleans.
// Only without one does the player's time with its speed addition count.
float RoomUsedState::CleaningTime() const {
    if (const CleanerController* cleaner = _gameManager->FindCleanerByArea(_room->Model->Area))
        return cleaner->Model->CleaningTime;
    return _config->GetPlayerCleaningTime(
        _gameManager->Model->PersonPowerAndPifuStorage().addition_CleraSpeed);
}

void RoomUsedState::UpdateMode(const std::any&) {
    const float cleaningTime = CleaningTime();
    for (ItemRoomController* item : _room->Items()) {
        Updatetransform(item);
        if (ItemReusableView* view = item->View.Get()) view->SetVisual(false, _room->Model->VisualIndex);
        // An item already cleaned starts over as well: its Duration goes from 0 back to the full
        // time and RoomCleaned counts it as dirty again.
        item->Model().Duration = cleaningTime;
        item->Model().DurationNominal = cleaningTime;
        item->Model().SetChanged();
        _gameManager->AddItem(item, true);
        // Removed before it is added, because this method can run several times in one state.
        // Otherwise an item would carry the handler twice and report one finish twice.
        item->ITEM_FINISHED -= {this, &RoomUsedState::OnItemFinished};
        item->ITEM_FINISHED += {this, &RoomUsedState::OnItemFinished};
    }
}

// Moves the item to the clean point of the room's level, in hotel 1 only. Items without a radial
// fill bar, or without a point for that level, stay where they are.
void RoomUsedState::Updatetransform(ItemRoomController* item) {
    if (_gameManager->Model->Hotel() != 1) return;
    auto* points = dynamic_cast<ItemReusablePointsView*>(item->View.Get());
    if (!points || !points->FillBarRadial()) return;
    if (const Engine::Ref<Engine::Transform> cleanPoint = points->GetCleanTra(_room->Model->Lvl))
        item->Updatetransform(cleanPoint);
}

// A room without items would count as clean, but the question is only asked when an item finishes.
bool RoomUsedState::RoomCleaned() const {
    for (const ItemRoomController* item : _room->Items())
        if (item->Model().Duration > 0.0f) return false;
    return true;
}

void RoomUsedState::OnItemFinished(ItemController* finished) {
    // The cast holds because UpdateMode attaches this handler to the room's own items and to no
    // other pad.
    auto* item = static_cast<ItemRoomController*>(finished);
    item->ITEM_FINISHED -= {this, &RoomUsedState::OnItemFinished};
    ItemReusableView* view = item->View.Get();
    if (view) view->SetVisual(true, _room->Model->VisualIndex);
    if (Engine::GameObject* meshes = _room->View->MeshesHolder.Get())
        if (BooTween* pop = meshes->GetComponent<BooTween>().Get(); pop && view)
            pop->PlayClearVfx(view->GetVfxPos());

    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (!hub.IsHasGuid(GuideStepCleanRoom)) {
        Config::GuideMode mode;
        mode.value = false;
        // A view named "Bed" sends 1002; a missing view or a name not in the list sends 0.
        mode.id = view ? GuideItemId(view->gameObject().name) : 0;
        EventManager::Instance().dispacthEvent(ConstConfig::Event_GuidItemGroup, mode);
    }
    // With three items the first two finishes end here, and the third goes on to free the room.
    if (!RoomCleaned()) return;
    if (item->IsPlayerClean) hub.AwaitToDayTask(Config::TaskType::CleanRoom);
    item->IsPlayerClean = false;
    if (!hub.IsHasGuid(GuideStepCleanRoom)) hub.CloseGuidStep(GuideStepCleanRoom);
    // Comes last, so nothing of this state is read after it has been replaced.
    _room->SwitchToState(std::make_unique<RoomAvailableState>());
}

void RoomUsedState::UpdateRoomVisual(int visualIndex) {
    RoomUpdateState::UpdateRoomVisual(visualIndex);
    for (ItemRoomController* item : _room->Items()) {
        // The remaining time picks the look: an item at 0 gets the new style clean, one with 1.5
        // left gets it dirty. A style change therefore never alters cleaning progress.
        if (ItemReusableView* view = item->View.Get())
            view->SetVisual(item->Model().Duration <= 0.0f, visualIndex);
        Updatetransform(item);
    }
}

} // namespace Game::Level::Room::RoomState
