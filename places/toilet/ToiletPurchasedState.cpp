/*
 * Runs the cabins of a bought toilet as a loop driven by events. A free cabin listens for its
 * guest leaving, a dry one for its delivery being finished; each handler drops its own
 * subscription, updates and saves the counters, and lets SetAvailable or SetUsed subscribe to the
 * event of the next phase. Both handlers end in SendNextCustomer, so a cabin that comes free is
 * offered to the queue at once. The free flags live in the toilet's CabinesMap, which Initialize
 * reads to resume each cabin in its phase.
 */
#include "places/toilet/ToiletPurchasedState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/common/ItemToiletController.h"
#include "places/common/LineController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level::Toilet::ToiletState {

Injection::InjectFieldList ToiletPurchasedState::InjectFields() const {
    return Injection::Inject<&ToiletPurchasedState::_config>(ToiletState::InjectFields());
}

// A fee of 10 with an addition of 0.25 gives 12.5 and returns 12.
int ToiletPurchasedState::StayFeeWithTip(int stayFee, float additionTip) {
    const float fee = static_cast<float>(stayFee);
    return static_cast<int>(fee + fee * additionTip);
}

void ToiletPurchasedState::Initialize() {
    ToiletView& view = *_toilet->View;
    view.HideWallsHiddenState();
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(true);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    const size_t count = _toilet->CabinesMap.size();
    for (size_t k = 1; k <= count; ++k) {
        auto [cabine, isFree] = _toilet->CabinesMap[k - 1];
        if (isFree) {
            SetAvailable(*cabine);
            continue;
        }
        // The pad gets its durations and its finish handler before the registry sees it.
        SetUsed(*cabine);
        // Only a used last cabin is announced; the others are registered quietly.
        _gameManager->AddItem(cabine, k == count);
    }
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &ToiletPurchasedState::OnLvlChanged};
}

void ToiletPurchasedState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ToiletPurchasedState::OnLvlChanged};
    // A cabin carries one of the two handlers depending on its phase, so both are removed from
    // each.
    for (const auto& [cabine, isFree] : _toilet->CabinesMap) {
        cabine->UNIT_LEFT_TOILET_CABINE -= {this, &ToiletPurchasedState::OnUnitLeftCabine};
        cabine->ITEM_FINISHED -= {this, &ToiletPurchasedState::OnItemFinished};
    }
}

void ToiletPurchasedState::OnLvlChanged(int level) {
    if (!_active) return;
    ToiletView& view = *_toilet->View;
    if (ConstructionItemView* outside = view.OutsideWalls.Get()) outside->MeshesVisibilityLvl(level);
    view.UpdateWallsPurchasedState(level);
}

// Adds a subscription on every call, so the caller must have removed the one from the cabin's
// previous phase.
void ToiletPurchasedState::SetAvailable(ItemToiletController& cabine) {
    if (ItemToiletCabineView* view = cabine.View.Get()) view->SetVisual(true, _toilet->Model->VisualIndex);
    cabine.UNIT_LEFT_TOILET_CABINE += {this, &ToiletPurchasedState::OnUnitLeftCabine};
}

void ToiletPurchasedState::SetUsed(ItemToiletController& cabine) {
    if (ItemToiletCabineView* view = cabine.View.Get()) view->SetVisual(false, _toilet->Model->VisualIndex);
    cabine.Model().Duration = _config->ToiletPutFlyTime;
    cabine.Model().DurationNominal = _config->ToiletPutFlyTime;
    cabine.Model().SetChanged();
    cabine.ITEM_FINISHED += {this, &ToiletPurchasedState::OnItemFinished};
}

// Compares pointers, so a pad of another toilet gives null and the handlers ignore it.
ItemToiletController* ToiletPurchasedState::CabineOf(ItemController* pad) const {
    for (const auto& [cabine, isFree] : _toilet->CabinesMap)
        if (cabine == pad) return cabine;
    return nullptr;
}

void ToiletPurchasedState::OnUnitLeftCabine(ItemController* pad) {
    ItemToiletController* cabine = CabineOf(pad);
    if (!_active || !cabine) return;
    cabine->UNIT_LEFT_TOILET_CABINE -= {this, &ToiletPurchasedState::OnUnitLeftCabine};
    ToiletModel& model = *_toilet->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    model.Cash += StayFeeWithTip(model.StayFee, saved.PersonPowerAndPifuStorage().addition_Tip);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
    cabine->VisitsCount += 1;
    saved.SaveVisitsCount(cabine->ID, cabine->VisitsCount);

    // Asked after the visit was counted, so that the answer can include this guest.
    const bool isAvailable = cabine->IsAvailable();
    // The flag is stored before SendNextCustomer looks for a free cabin.
    _toilet->SetCabineFree(cabine, isAvailable);
    if (isAvailable) {
        SetAvailable(*cabine);
    } else {
        SetUsed(*cabine);
        _gameManager->AddItem(cabine, true); // the carriers are sent
    }
    // Needed even when this cabin ran dry, because another one may be free.
    SendNextCustomer();
}

void ToiletPurchasedState::OnItemFinished(ItemController* pad) {
    ItemToiletController* cabine = CabineOf(pad);
    if (!_active || !cabine) return;
    cabine->ITEM_FINISHED -= {this, &ToiletPurchasedState::OnItemFinished};
    // The count is reset and saved before the cabin opens again, so the next guest is counted as
    // visit 1.
    cabine->VisitsCount = 0;
    _gameManager->Model->SaveVisitsCount(cabine->ID, 0);
    _toilet->SetCabineFree(cabine, true);
    SetAvailable(*cabine);
    SendNextCustomer();
}

// Sends at most one guest per call and does nothing when the queue is missing or empty or no cabin
// is free.
void ToiletPurchasedState::SendNextCustomer() {
    LineController* line = _toilet->Line;
    UnitController* guest = line ? line->GetFirstCustomer() : nullptr;
    ItemToiletController* cabine = _toilet->GetAvailableCabine();
    if (!guest || !cabine) return;
    // Its walk takes the cabin (clears the free flag) as it starts.
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToToiletState>(_toilet, cabine));
    line->RearrangeCustomersLine();
}

} // namespace Game::Level::Toilet::ToiletState
