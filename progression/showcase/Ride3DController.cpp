/*
 * Switches the showcase stage on and off and sets up the model group for one advert kind, driven
 * by two events on the bus. One event toggles the whole build; the other carries the kind, which
 * selects a group and then the figure, money model, pet or ride inside it. The two are
 * independent, so a kind can be prepared while the build is hidden. The ride and hotel are not in
 * the payload: they are read from shared state when the kind arrives.
 */
#include "progression/showcase/Ride3DController.h"

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AdsType;
using Game::Config::ConstConfig;

namespace {

// Lets groups left unassigned on the stage be skipped without a check at each call.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Shows the figure and sets its animator's boolean.
void ShowMoving(const Engine::Ref<Engine::GameObject>& object, const char* parameter) {
    if (!object) return;
    object->SetActive(true);
    if (Engine::Ref<Engine::Animator> animator = object->GetComponentInChildren<Engine::Animator>(true))
        animator->SetBool(parameter, true);
}

// Falls back to 0, which matches no entry in ShowMoney, since hotels count from 1 there.
int PlayedHotel() {
    GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    return manager != nullptr && manager->Model ? manager->Model->Hotel() : 0;
}

} // namespace

void Ride3DController::Awake() {
    if (_build) _build->SetActive(false);
}

void Ride3DController::OnEnable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    // The handlers capture this object and are registered under it as owner; OnDisable must take
    // both off again, or the bus would keep calling into a disabled or destroyed controller.
    bus.onEvent(ConstConfig::Event_ShowRide3D, this, [this](const std::any& payload) { OnShow(payload); });
    bus.onEvent(ConstConfig::Event_ShowRide3DId, this, [this](const std::any& payload) {
        // The pointer form of any_cast yields null on a type mismatch, so a payload that is not
        // exactly AdsType, such as a plain int, is ignored without an exception.
        if (const AdsType* kind = std::any_cast<AdsType>(&payload)) OnShowClick(*kind);
    });
}

void Ride3DController::OnDisable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_ShowRide3D, this);
    bus.offEvent(ConstConfig::Event_ShowRide3DId, this);
}

void Ride3DController::OnShow(const std::any& payload) {
    const bool* shown = std::any_cast<bool>(&payload);
    // A payload that is not a bool hides the build, just as false does.
    if (_build) _build->SetActive(shown != nullptr && *shown);
}

int Ride3DController::RiderLayer(int rideType) {
    // Type 2 gives layer 5, while type 5 gives 7 instead of the 11 the formula would yield.
    return rideType >= 4 && rideType <= 6 ? 7 : 2 * rideType + 1;
}

void Ride3DController::OnShowClick(AdsType kind) {
    // Each group is compared with the kind, so the group shown before goes off in the same pass
    // and at most one stays on. ChickenBlood needs nothing beyond its group and falls to the
    // default branch below.
    SetActive(_rich, kind == AdsType::Rich);
    SetActive(_money, kind == AdsType::Money);
    SetActive(_ride, kind == AdsType::Ride);
    SetActive(_pet, kind == AdsType::Pet);
    SetActive(_chicken, kind == AdsType::ChickenBlood);
    SetActive(_runBrother, kind == AdsType::RunBrother);
    switch (kind) {
    case AdsType::Rich:
        ShowMoving(_richobj, "iswalk");
        break;
    case AdsType::Money:
        ShowMoney(PlayedHotel());
        break;
    case AdsType::Ride:
        // The ride id is read now, so it has to be set before the event is sent.
        ShowRide(LoadResourceController::RideId_checke);
        break;
    case AdsType::Pet:
        if (!_showPetArray.empty()) SetActive(_showPetArray.front(), true);
        break;
    case AdsType::RunBrother:
        ShowMoving(_runobj, "isrun");
        break;
    default:
        break;
    }
}

void Ride3DController::ShowMoney(int hotel) {
    // Hotel 2 turns on entry 1 and turns the others off; 0 or a hotel past the last entry leaves
    // no money model shown.
    for (size_t i = 0; i < _showMoneyArray.size(); ++i)
        SetActive(_showMoneyArray[i], static_cast<int>(i) + 1 == hotel);
}

void Ride3DController::ShowRide(int rideType) {
    for (const Engine::Ref<Level::RideView>& ride : _showRideArray) {
        if (!ride) continue;
        const bool offered = static_cast<int>(ride->rideType) == rideType;
        ride->gameObject().SetActive(offered);
        if (!offered || !_roleAni) continue;
        // The seat offsets belong to the ride, so the rider is moved to fit the one on offer; with
        // no matching ride the rider keeps its last place.
        _roleAni->transform().SetLocalPosition(ride->OwnerOffSet);
        _roleAni->transform().SetLocalRotation(Engine::Quaternion::Euler(ride->OwnerOffSetRotate));
    }
    if (!_roleAni) return;
    // One pose at a time: the pose of a ride shown before would otherwise stay blended in.
    const int pose = RiderLayer(rideType);
    // Starts at 1, leaving layer 0's weight alone. For type 2 with 8 layers, layer 5 gets weight 1
    // and layers 1 to 4, 6 and 7 get 0.
    for (int layer = 1; layer < _roleAni->layerCount(); ++layer)
        _roleAni->SetLayerWeight(layer, layer == pose ? 1.0f : 0.0f);
    if (pose >= _roleAni->layerCount()) _roleAni->SetLayerWeight(pose, 1.0f); // logs the missing layer
    _roleAni->SetBool("iswalk", true);
}

} // namespace Game::UI::Hud
