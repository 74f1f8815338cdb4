/*
 * Runs the 3D world map: shows it, flies its camera rig between hotels, pans it and turns taps
 * into click events. Requests arrive through the events hooked up in OnEnable, while taps are
 * polled in Update. RefInfo projects the hotels to the screen and publishes the points on showing,
 * after a flight and on each pan. isCanInput is off during a flight, which holds back taps and
 * panning until FinishFlight.
 */
#include "progression/map/Map3DController.h"

#include <algorithm>
#include <charconv>

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

namespace {

Domain::GameModel* PlayedModel() {
    GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    return manager != nullptr ? manager->Model.get() : nullptr;
}

int ConfiguredHotels() {
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    // Without a configuration in the hub it is loaded here, so the count does not depend on the
    // hub having one.
    const Config::GameUIConfig& ui = hub.UiConfig() != nullptr ? *hub.UiConfig() : Config::GameUIConfig::Load();
    return static_cast<int>(ui.Hotels.size());
}

} // namespace

void Map3DController::Awake() {
    if (build) build->SetActive(false);
    // A mismatch is only logged; HotelCount then limits the map to the smaller number.
    if (static_cast<int>(MapObjs.size()) != ConfiguredHotels())
        Engine::Log::Error("world map: " + std::to_string(MapObjs.size()) + " hotel objects for " +
                           std::to_string(ConfiguredHotels()) + " configured hotels");
}

void Map3DController::OnEnable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_Map3D, this, [this](const std::any& p) { OnShow(p); });
    bus.onEvent(ConstConfig::Event_Map3DUnlock, this, [this](const std::any& p) { OnUnlock(p); });
    bus.onEvent(ConstConfig::Event_Map3DIndex, this, [this](const std::any& p) { OnMapIndex(p); });
    bus.onEvent(ConstConfig::Event_Map3DBecaming, this, [this](const std::any& p) { OnMapBecoming(p); });
}

void Map3DController::OnDisable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_Map3D, this);
    bus.offEvent(ConstConfig::Event_Map3DUnlock, this);
    bus.offEvent(ConstConfig::Event_Map3DIndex, this);
    bus.offEvent(ConstConfig::Event_Map3DBecaming, this);
    // The flight's callbacks use this controller, so the flight is stopped along with the
    // listeners.
    _flight.Kill();
}

int Map3DController::HotelCount() const {
    // With 5 map objects and 4 configured hotels this gives 4, so each hotel from 1 to the count
    // has both an entry in MapObjs and a configuration.
    return std::min(static_cast<int>(MapObjs.size()), ConfiguredHotels());
}

// Turns an object name into a hotel number, or 0 when it names none. With 5 hotels "map3" gives 3,
// while "map", "map0", "map03", "map3a" and "map9" give 0.
int Map3DController::HotelOfName(const std::string& name, int hotelCount) {
    constexpr std::string_view prefix = "map";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int hotel = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, hotel);
    // The whole rest of the name must be digits. from_chars stops quietly at the first other
    // character, hence the test of `end`, and it would accept a leading zero. A minus sign parses
    // too, but the range test below turns the result into 0.
    if (error != std::errc() || end != last || *first == '+' || *first == '0') return 0;
    return hotel >= 1 && hotel <= hotelCount ? hotel : 0;
}

Engine::Vector3 Map3DController::PannedPosition(Engine::Vector3 from, float dx, float dy) {
    // The rig moves against the drag, so the map seems to follow the finger: a dx of twice
    // PanDivisor shifts x by -2. The height y is kept, and x and z are then held within their
    // limits.
    Engine::Vector3 to = from + Engine::Vector3(-dx / PanDivisor, 0.0f, -dy / PanDivisor);
    to.x = std::max(std::min(to.x, max_x), min_x);
    to.z = std::max(std::min(to.z, max_z), min_z);
    return to;
}

Engine::Vector3 Map3DController::FramingOf(int hotel) const {
    // Hotels count from 1 and the list from 0, so hotel 1 reads entry 0. The caller must pass a
    // number from 1 to the size of the list; an empty entry gives a default vector.
    const Engine::Ref<mapObjItem>& item = MapObjs[static_cast<size_t>(hotel - 1)];
    return item ? item->_Vector3 : Engine::Vector3();
}

void Map3DController::OnShow(const std::any& payload) {
    const std::string* text = std::any_cast<std::string>(&payload);
    // The payload must hold a std::string. Any other type, even a plain character pointer, fails
    // the cast and hides the map.
    const bool shown = text != nullptr && *text == "True";
    if (build) build->SetActive(shown);
    if (!shown || !mapCamera) return;
    // Made anew at each showing, so the texture has the screen size of that moment.
    mapCamera->targetTexture = Engine::RenderTexture{TextureName, Engine::Screen::width, Engine::Screen::height};
    RefInfo();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_MapTexture, mapCamera);
}

void Map3DController::RefInfo() {
    vector3s.clear();
    if (!mapCamera) return;
    const Engine::Camera::Projection projection = mapCamera->TakeProjection();
    // The halves are whole numbers, so a width of 1081 gives 540. They move the origin from the
    // screen's corner to its centre: on a 1080 by 1920 screen the point (700, 960) becomes (160,
    // 0).
    const float halfWidth = static_cast<float>(Engine::Screen::width / 2);
    const float halfHeight = static_cast<float>(Engine::Screen::height / 2);
    for (const Engine::Ref<mapObjItem>& item : MapObjs) {
        // An empty entry still adds a point, which keeps vector3s[i] matched to MapObjs[i].
        Engine::Vector3 point = item ? projection.WorldToScreenPoint(item->transform().position()) : Engine::Vector3();
        vector3s.push_back({point.x - halfWidth, point.y - halfHeight, 0.0f});
    }
    // Listeners get a pointer to this controller's own list, which the next RefInfo clears and
    // fills again; a listener that needs the points for longer has to copy them.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DItem, &vector3s);
}

void Map3DController::OnUnlock(const std::any& payload) {
    // The cast gives a pointer to the pointer in the payload, so both are checked for null below.
    // Without a valid list, every hotel is drawn as not open.
    const auto* unlocked = std::any_cast<const std::vector<int>*>(&payload);
    for (const Engine::Ref<mapObjItem>& item : MapObjs) {
        if (!item) continue;
        const bool open = unlocked != nullptr && *unlocked != nullptr &&
                          std::find((*unlocked)->begin(), (*unlocked)->end(), item->_Hotel) != (*unlocked)->end();
        item->RefMapState(open);
    }
}

void Map3DController::OnMapIndex(const std::any& payload) {
    const OpenMapId* id = std::any_cast<OpenMapId>(&payload);
    const int hotels = HotelCount();
    // With no hotels the range from 1 to 0 would be invalid for std::clamp, so this return has to
    // come before the clamping.
    if (id == nullptr || hotels == 0 || !rectCamera) return;
    isCanInput = false;
    // Every opener passes hotels of the map; anything else is brought back onto it.
    const int from = std::clamp(id->ThisMapIndex, 1, hotels);
    // With 5 hotels a request for 7 goes to 5, and one for 0 goes to 1.
    const int to = std::clamp(id->OpenMapIndex, 1, hotels);
    const Engine::Vector3 start = FramingOf(from);
    const Engine::Vector3 target = FramingOf(to);
    // The rig begins offset by LookHeight along y, and the first move of either sequence takes
    // that offset away again.
    rectCamera->SetLocalPosition(start + Engine::Vector3(0.0f, LookHeight, 0.0f));

    _flight.Kill();
    _flight = Engine::Tweens::NewSequence();
    _flight.SetTarget(Engine::Tweens::TargetOf(*this));
    // Equal numbers mean a look at one hotel: a single move to its framing, with nothing unlocked
    // at the end.
    if (from == to) {
        _flight.Append(Engine::Tweens::DOLocalMove(*rectCamera, target, LookSeconds));
        _flight.OnComplete([this] { FinishFlight(); });
        Engine::Log::Info("world map: look at hotel " + std::to_string(to));
        return;
    }
    _flight.Append(Engine::Tweens::DOLocalMove(*rectCamera, start, StartSeconds));
    // Inserted at the moment the first move ends, so the travel follows it without a gap or an
    // overlap.
    _flight.Insert(StartSeconds, Engine::Tweens::DOLocalMove(*rectCamera, target, TravelSeconds));
    _flight.OnComplete([this, to] {
        // The hotel is unlocked on arrival and before FinishFlight, so its state is already
        // announced when the end of the flight is.
        Unlock(to);
        FinishFlight();
    });
    Engine::Log::Info("world map: flight from hotel " + std::to_string(from) + " to hotel " + std::to_string(to));
}

void Map3DController::Unlock(int hotel) {
    Domain::GameModel* model = PlayedModel();
    if (model == nullptr) return;
    std::vector<int>& unlocked = model->HotelList();
    // A hotel that is already in the list is not saved again, but the event below is sent either
    // way so the map objects are redrawn.
    if (std::find(unlocked.begin(), unlocked.end(), hotel) == unlocked.end()) {
        model->SaveHotel(hotel);
        // Saved at once: a run that ends before the next whole save keeps the hotel.
        model->Save();
        Engine::Log::Info("world map: hotel " + std::to_string(hotel) + " unlocked");
    }
    // The cast to a pointer to const matters: std::any matches types exactly, and OnUnlock looks
    // for this very type.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DUnlock,
                                                   static_cast<const std::vector<int>*>(&unlocked));
}

void Map3DController::FinishFlight() {
    // Input is open again before the events go out, so a listener that reacts to the end of the
    // flight finds the map ready.
    isCanInput = true;
    RefInfo();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_MapInitTweenOver, std::string());
}

void Map3DController::Update() {
    if (!isCanInput || !build || !build->activeInHierarchy()) return;
    // inputtimes adds up how long the button is held, starting from zero at each press. Only a
    // release before TapSeconds counts as a tap, so a long drag does not choose a hotel.
    if (Engine::Input::GetMouseButtonDown(0)) inputtimes = 0.0f;
    if (Engine::Input::GetMouseButton(0)) inputtimes += Engine::Time::deltaTime;
    if (Engine::Input::GetMouseButtonUp(0) && inputtimes < TapSeconds) OnMapEndDrag();
}

void Map3DController::OnMapEndDrag() {
    if (!mapCamera) return;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    Engine::RaycastHit hit;
    // The shift makes a mask with one bit set, so the ray meets objects of MapLayer alone; a layer
    // number of 3 would give the mask 8.
    if (!Engine::Physics::Raycast(mapCamera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit,
                                  Engine::Physics::Infinity, 1 << MapLayer))
        return;
    if (!hit.collider) return;
    const std::string& name = hit.collider->gameObject().name;
    // Objects on the layer that do not name a hotel of the map are ignored. The event then carries
    // the name itself, not the number read from it.
    if (HotelOfName(name, HotelCount()) == 0) return;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DClick, name);
}

void Map3DController::OnMapBecoming(const std::any& payload) {
    // During a flight the sequence moves the rig, so pan steps are dropped instead of competing
    // with it.
    if (!isCanInput || !rectCamera) return;
    const Engine::Vector3* delta = std::any_cast<Engine::Vector3>(&payload);
    if (delta == nullptr) return;
    RefInfo(); // the cards follow the rig's position before this step
    rectCamera->SetLocalPosition(PannedPosition(rectCamera->localPosition(), delta->x, delta->y));
}

} // namespace Game::UI::Hud
