/*
 * Runs an area once it is bought. Entry unlocks the model, hides walls toward places already
 * bought, puts away the buy sign, sets floors and walls for the current level and brings the
 * prize-box pads into play. From then on the state reacts to events: a level change updates the
 * pieces again, and a purchase elsewhere finds its wall in one of two maps filled on entry.
 * Dispose takes the handlers off again.
 */
#include "places/area/AreaPurchasedState.h"

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/canteen/CanteenController.h"
#include "places/horse/HorseParkController.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemAdsBoxView.h"

namespace Game::Level::Area {

using Config::EntityType;

namespace {
// A prize box is offered at once: its pad finishes as soon as the player stands
// on it.
constexpr float kBoxDuration = 0.1f;
} // namespace

void AreaPurchasedState::Initialize() {
    AreaModel& model = *_area->Model;
    AreaView& view = *_area->View;
    model.IsLocked = false;
    for (const auto& wall : view.HidingWallsViews()) {
        if (!wall || wall->HideOnArea == 0) continue;
        // Stored whether or not the neighbour is bought yet, so that OnAreaPurchased can find the
        // wall by area number later. A wall with number 0 belongs to no area and is passed over.
        _wallAreaMap[wall->HideOnArea] = wall;
        const AreaController* neighbour = _gameManager->FindArea(wall->HideOnArea);
        if (neighbour != nullptr && neighbour->Model->IsPurchased) HideWall(wall);
    }
    for (const auto& wall : view.EntityHidingWallsViews()) {
        if (!wall || wall->HideOnEntity == EntityType::None) continue;
        _wallEntityMap[wall->HideOnEntity] = wall;
        // Only the horse park and the canteen are checked on entry, and either may be absent from
        // the level. A wall toward another kind of place is left to OnEntityPurchased.
        const bool bought =
            (wall->HideOnEntity == EntityType::HorsePark && _gameManager->HorsePark != nullptr &&
             _gameManager->HorsePark->Model->IsPurchased) ||
            (wall->HideOnEntity == EntityType::Canteen && _gameManager->Canteen != nullptr &&
             _gameManager->Canteen->Model->IsPurchased);
        if (bought) HideWall(wall);
    }
    view.HudView->gameObject().SetActive(false);
    UpdateByLevel(_gameManager->Model->LoadLvl(0));
    _gameManager->LEVEL_CHANGED.Add({this, &AreaPurchasedState::OnLevelChanged});
    _gameManager->AREA_PURCHASED.Add({this, &AreaPurchasedState::OnAreaPurchased});
    _gameManager->ENTITY_PURCHASED.Add({this, &AreaPurchasedState::OnEntityPurchased});
    for (const auto& box : _area->ItemAdsBoxs) {
        // Set before the pad is added to the manager, so it does not enter play with another
        // duration.
        box->Model().Duration = kBoxDuration;
        _gameManager->AddItem(box.get(), true);
        box->ITEM_FINISHED.Add({this, &AreaPurchasedState::OnBoxFinished});
    }
    _gameManager->HIDE_ADSBOX.Add({this, &AreaPurchasedState::OnHideAdsBox});
    _subscribed = true;
}

void AreaPurchasedState::UpdateByLevel(int hotelLevel) {
    AreaView& view = *_area->View;
    // Floors follow the value LoadlvPrestige derives from the hotel level, while the three wall
    // groups take the hotel level itself; the two scales must not be mixed.
    view.UpdateFloors(_gameManager->LoadlvPrestige(hotelLevel));
    view.UpdateHidingWalls(hotelLevel);
    view.UpdatePermanentWalls(hotelLevel);
    view.UpdateSpecialHidingWalls(hotelLevel);
}

void AreaPurchasedState::HideWall(const Engine::Ref<HotelWallView>& wall) {
    if (wall) wall->gameObject().SetActive(false);
}

void AreaPurchasedState::OnAreaPurchased(AreaController* area) {
    if (area == nullptr) return;
    if (auto wall = _wallAreaMap.find(area->Area); wall != _wallAreaMap.end()) HideWall(wall->second);
}

void AreaPurchasedState::OnEntityPurchased(EntityType type) {
    if (auto wall = _wallEntityMap.find(type); wall != _wallEntityMap.end()) HideWall(wall->second);
}

void AreaPurchasedState::OnBoxFinished(ItemController* pad) {
    // The event carries only the pad, so the box is found by address to reach the view that has to
    // be hidden.
    for (const auto& box : _area->ItemAdsBoxs)
        if (box.get() == pad && box->View) box->View->HideRef();
}

void AreaPurchasedState::OnHideAdsBox() {
    _area->View->HideAdsBoxs();
}

void AreaPurchasedState::Dispose() {
    _ended = true;
    // Handlers exist only after Initialize has run to its end, and clearing the flag makes a
    // second call do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _gameManager->LEVEL_CHANGED.Remove({this, &AreaPurchasedState::OnLevelChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &AreaPurchasedState::OnAreaPurchased});
    _gameManager->ENTITY_PURCHASED.Remove({this, &AreaPurchasedState::OnEntityPurchased});
    for (const auto& box : _area->ItemAdsBoxs)
        box->ITEM_FINISHED.Remove({this, &AreaPurchasedState::OnBoxFinished});
    _gameManager->HIDE_ADSBOX.Remove({this, &AreaPurchasedState::OnHideAdsBox});
}

} // namespace Game::Level::Area
