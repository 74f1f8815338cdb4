/*
 * Builds the hotel slots when the window opens and destroys them when it hides. Each slot reports
 * its scene index to OnSlotClick, which saves the choice, hides the window and starts loading the
 * new level. The close button instead puts the player into the pause state and hides the window.
 * _slots holds the copies made here, so Hide can unsubscribe and destroy exactly those.
 */
#include "progression/map/HotelsHudMediator.h"

#include <memory>
#include <string>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "framework/core/IGameFlow.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"

namespace Game::UI::Hud {

Injection::InjectFieldList HotelsHudMediator::InjectFields() const {
    return Injection::Inject<&HotelsHudMediator::_uiConfig, &HotelsHudMediator::_gameManager,
                             &HotelsHudMediator::_gameStateManager, &HotelsHudMediator::_hudManager>();
}

void HotelsHudMediator::Show() {
    InsantiateSlots();
    if (HotelsHudView* view = View()) BindClick(view->CloseButton, true, this, &HotelsHudMediator::OnCloseButtonClick);
}

void HotelsHudMediator::InsantiateSlots() {
    HotelsHudView* view = View();
    if (view == nullptr || !view->HotelSlotTemplate) return;
    const int scenes = Engine::SceneManager::sceneCountInBuildSettings();
    const int current = _gameManager->Model->Hotel();
    for (const Config::HotelConfig& hotel : _uiConfig->Hotels) {
        // Scene indices start at 0, so with 4 scenes in the build the last usable one is 3. A
        // hotel beyond that is logged and gets no slot, and the others are still built.
        if (hotel.SceneIndex >= scenes) {
            Engine::Log::Error("Error. Hotel Scene Index " + std::to_string(hotel.SceneIndex) +
                               " not found in Build Settings");
            continue;
        }
        Engine::Ref<HotelSlotView> slot = Engine::Instantiate(view->HotelSlotTemplate, view->Container.Get());
        if (!slot) continue;
        // The template is kept hidden, so its copy has to be switched on.
        slot->gameObject().SetActive(true);
        slot->Initialize(hotel, current);
        slot->ON_SLOT_CLICK += {this, &HotelsHudMediator::OnSlotClick};
        _slots.push_back(slot);
    }
}

void HotelsHudMediator::OnSlotClick(int hotel) {
    Domain::GameModel& model = *_gameManager->Model;
    model.SaveHotel(hotel);
    model.Save();
    if (hotel >= Engine::SceneManager::sceneCountInBuildSettings()) {
        Engine::Log::Error("OnSlotClick. Hotel Scene Index Not Exists: " + std::to_string(hotel));
        return;
    }
    // Copied out of the members while the mediator still exists, since the steps after the hiding
    // must not touch `this`.
    Game::States::IGameFlow* states = _gameStateManager;
    Game::GameManager* manager = _gameManager;
    _hudManager->HideAdditional<HotelsHudMediator>(); // this window is gone from here on
    manager->FirePlayerRideSwitch(false);
    // The hotel is set and saved before the level loading, which comes last.
    manager->Model->SetHotel(hotel);
    manager->Model->Save();
    Engine::Log::Info("hotel switch: travel to hotel " + std::to_string(hotel));
    states->SwitchToNewLevelLoading();
}

void HotelsHudMediator::OnCloseButtonClick() {
    // The player's state is switched before the hiding, because the members must not be used after
    // it.
    if (Level::PlayerController* player = _gameManager->Player)
        player->SwitchToState(std::make_unique<Level::Player::PlayerPauseState>());
    _hudManager->HideAdditional<HotelsHudMediator>();
}

void HotelsHudMediator::Hide() {
    for (const Engine::Ref<HotelSlotView>& slot : _slots) {
        if (!slot) continue;
        // The listener goes before the slot's object does, and the list is emptied afterwards so
        // the next Show starts without old slots.
        slot->ON_SLOT_CLICK -= {this, &HotelsHudMediator::OnSlotClick};
        Engine::SceneObject::Destroy(slot->gameObject());
    }
    _slots.clear();
    if (HotelsHudView* view = View()) BindClick(view->CloseButton, false, this, &HotelsHudMediator::OnCloseButtonClick);
}

} // namespace Game::UI::Hud
