/*
 * Opens and closes the world map window and decides what a tap on a hotel leads to. Showing it
 * holds back panel progress, takes the model's hotel list and starts the 3D map through bus
 * events. News comes back the same way: a tap event opens the hotel's card, and the end of the
 * flight redraws all cards. Closing first plays the view's animation, whose end asks the HUD
 * manager to hide the window.
 */
#include "progression/map/MapHudMediator.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/map/Map3DController.h"
#include "progression/map/MapPopHudMediator.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

Injection::InjectFieldList MapHudMediator::InjectFields() const {
    return Injection::Inject<&MapHudMediator::_hudManager, &MapHudMediator::_gameManager,
                             &MapHudMediator::_uiConfig>();
}

void MapHudMediator::Show() {
    _gameManager->IsPanelHoldProgress = true;
    // A pointer, not a copy, so a hotel added during the flight is already counted when RefView
    // runs at its end.
    HotelList = &_gameManager->Model->HotelList();
    if (MapHudView* view = View()) BindClick(view->CloseButton, true, this, &MapHudMediator::OnCloseClick);
    // Subscribing comes before the dispatches so that an event raised in answer to them is not
    // missed.
    Subscribe(true);
    Events::EventManager& bus = Events::EventManager::Instance();
    // std::any_cast matches exact types only, so the payloads are built as std::string and as a
    // pointer to a const vector. A receiver has to ask for exactly these.
    bus.dispacthEvent(ConstConfig::Event_Map3D, std::string("True"));
    bus.dispacthEvent(ConstConfig::Event_Map3DUnlock, static_cast<const std::vector<int>*>(HotelList));
    bus.dispacthEvent(ConstConfig::Event_Map3DIndex, mapIndex);
    RefView();
}

// Both branches must name the same events: the handlers capture this, and offEvent finds them by
// the same owner.
void MapHudMediator::Subscribe(bool on) {
    Events::EventManager& bus = Events::EventManager::Instance();
    if (!on) {
        bus.offEvent(ConstConfig::Event_UiPanelState, this);
        bus.offEvent(ConstConfig::Event_Map3DClick, this);
        bus.offEvent(ConstConfig::Event_MapInitTweenOver, this);
        return;
    }
    bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) { ListenPanelSatte(); });
    bus.onEvent(ConstConfig::Event_Map3DClick, this, [this](const std::any& payload) {
        if (const std::string* name = std::any_cast<std::string>(&payload)) OnButtonClick(*name);
    });
    bus.onEvent(ConstConfig::Event_MapInitTweenOver, this, [this](const std::any&) { RefView(); });
}

// Pairs cards and hotels by index and treats the first HotelList->size() hotels as unlocked. With
// 3 unlocked, 5 configured and 6 cards, cards 0 to 2 are filled, 3 and 4 show the lock and card 5
// is hidden.
void MapHudMediator::RefView() {
    MapHudView* view = View();
    if (view == nullptr || HotelList == nullptr) return;
    const std::vector<Config::HotelConfig>& hotels = _uiConfig->Hotels;
    if (view->MapInfos.size() != hotels.size())
        Engine::Log::Error("world map: " + std::to_string(view->MapInfos.size()) + " cards for " +
                           std::to_string(hotels.size()) + " configured hotels");
    const size_t unlocked = HotelList->size();
    const Domain::GameModel& model = *_gameManager->Model;
    for (size_t i = 0; i < view->MapInfos.size(); ++i) {
        const Engine::Ref<MapInfoView>& card = view->MapInfos[i];
        if (!card) continue;
        if (i >= hotels.size()) {
            card->gameObject().SetActive(false);
            continue;
        }
        card->gameObject().SetActive(true);
        card->SetLock(i < unlocked);
        if (i >= unlocked) continue;
        const Config::HotelConfig& hotel = hotels[i];
        card->RefGameView(&hotel, static_cast<int>(unlocked), model.LoadLvl(hotel.SceneIndex), model.Hotel(),
                          model.LoadPrestige(hotel.SceneIndex));
    }
}

// Taps are ignored until the opening slide has ended, and while a hotel card is already up.
void MapHudMediator::OnButtonClick(const std::string& name) {
    MapHudView* view = View();
    if (view == nullptr || !view->isCanMove || _hudManager->IsAdditionalHud<MapPopHudMediator>()) return;
    const int hotel = Map3DController::HotelOfName(name, static_cast<int>(_uiConfig->Hotels.size()));
    // A name that yields 0 leaves the index alone, so the hotel chosen before stays the current
    // one.
    if (hotel != 0) mapIndex.OpenMapIndex = hotel;
    if (HotelList == nullptr ||
        std::find(HotelList->begin(), HotelList->end(), mapIndex.OpenMapIndex) == HotelList->end())
        return;
    // Must be set before ShowAdditional: the card's constructor reads this static and logs a
    // warning if it differs from the argument.
    LoadResourceController::OpeningHotel = mapIndex.OpenMapIndex;
    _hudManager->ShowAdditional<MapPopHudMediator>(mapIndex.OpenMapIndex);
}

void MapHudMediator::OnCloseClick() {
    MapHudView* view = View();
    if (view == nullptr || _closing) return;
    // Never cleared in these methods, so the button and a panel state event cannot both start the
    // closing animation.
    _closing = true;
    view->TweenOffClick([this] { _hudManager->HideAdditional<MapHudMediator>(); });
}

void MapHudMediator::ListenPanelSatte() {
    MapHudView* view = View();
    if (view != nullptr && PanelStateListener::ClosesOnPanelState(view->panelType)) OnCloseClick();
}

void MapHudMediator::Hide() {
    _gameManager->IsPanelHoldProgress = false;
    Subscribe(false);
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3D, std::string("False"));
    if (MapHudView* view = View()) BindClick(view->CloseButton, false, this, &MapHudMediator::OnCloseClick);
}

} // namespace Game::UI::Hud
