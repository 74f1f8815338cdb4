/*
 * Builds the VIP guest from its view and moves it between being hidden, walking to a room and
 * walking out. The constructor prepares the child context, model and cash pad, then enters the
 * hidden state. WalkToRoom picks a room, reserves it and starts the walk; WalkToRemove sends the
 * guest to the exit. The states do the actual moving, through the state manager owned here.
 */
#include "characters/vip/VipController.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "characters/vip/VipHiddenState.h"
#include "characters/vip/VipState.h"
#include "characters/vip/VipWalkToRemoveState.h"
#include "characters/vip/VipWalkToRoomState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "places/common/ItemController.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"

namespace Game::Level {

using Utilities::MathUtil;

namespace {
// Customer points a room view needs before the VIP takes the one of the room's level.
constexpr std::size_t LevelledCustomerPoints = 3;
} // namespace

// Leaves the view and the state manager empty, which is why Transform, SwitchToState, CurrentState
// and Dispose check for them.
VipController::VipController() = default;

VipController::VipController(Engine::Ref<VipView> view, const Injection::Context& context) : View(view) {
    if (!View) throw std::runtime_error("VipView: missing; the hotel has no VIP guest");
    if (const VipUnitView* figure = View->UnitView.Get()) InitialPosition = figure->Position();
    Injection::Context& child = MakeChildContext(context);
    _gameManager = &child.Get<GameManager>();
    // The level view is optional: without it WalkToRemove has no exit point and hides the VIP
    // directly.
    if (child.Contains(typeid(::LevelView))) _levelView = &child.Get<::LevelView>();
    _stateManager = std::make_unique<Core::StateManager<Vip::VipState>>();
    ChildInjector()->Inject(*_stateManager);

    const Domain::GameModel& saved = *_gameManager->Model;
    const int hotel = saved.Hotel();
    // The row is looked up by hotel and view type, and the model cannot be built without it, so a
    // missing row stops construction.
    const auto* row = ::Game::Config::l_SpecialConfig::Find(hotel, View->Type);
    if (!row)
        throw std::runtime_error("Place view " + View->gameObject().name + " not built: no l_SpecialConfig row");
    const std::string id = MathUtil::GenerateEntityID(hotel, saved.LoadPrestige(0), View->Type, View->Number);
    View->gameObject().name = id;
    Model = std::make_unique<VipCustmerModel>(id, 0, View->Type, *row);

    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    _itemCashPile = MakePad(View->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    // Comes last, so that the first state starts with the model, the cash pad and the injected
    // state manager in place.
    SwitchToState(std::make_unique<Vip::VipHiddenState>());
}

VipController::~VipController() {
    Dispose();
}

Engine::Ref<Engine::Transform> VipController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

// Only bought rooms: an unbought room is clean but has nowhere to sleep. A clean room is drawn
// at random; with none, the first room waiting to be cleaned.
RoomController* VipController::ChooseRoom() const {
    if (!_gameManager) return nullptr;
    std::vector<RoomController*> clean;
    RoomController* used = nullptr;
    for (RoomController* room : _gameManager->Rooms) {
        // Incomplete entries are skipped here, so callers can use the model and view of the
        // returned room without checking them.
        if (!room || !room->Model || !room->Model->IsPurchased || !room->View) continue;
        if (room->IsNoClean)
            clean.push_back(room);
        else if (!used)
            used = room;
    }
    if (clean.empty()) return used;
    const int last = static_cast<int>(clean.size()) - 1;
    // With three clean rooms, last is 2 and the draw is asked for between 0 and 3. The clamp below
    // turns a 3 into 2 and a negative number into 0, so the index stays inside the list.
    const int drawn = _gameManager->RandomRange(0, last + 1);
    return clean[static_cast<std::size_t>(drawn < 0 ? 0 : (drawn > last ? last : drawn))];
}

// This makes its own random draw, so the room found here need not be the one WalkToRoom takes
// later. It only tells whether there is one.
bool VipController::CanTakeRoom() const {
    return ChooseRoom() != nullptr;
}

bool VipController::WalkToRoom() {
    RoomController* room = ChooseRoom();
    if (!room) return false;
    // The beds of a clean room get a zero duration and the room's current look, and leave the game
    // manager's items. A room still waiting to be cleaned keeps its beds as they are.
    if (room->IsNoClean) {
        for (ItemRoomController* bed : room->Items()) {
            bed->Model().Duration = 0.0f;
            bed->Model().SetChanged();
            if (ItemReusableView* look = bed->View.Get()) look->SetVisual(true, room->Model->VisualIndex);
            _gameManager->RemoveItem(bed);
        }
    }
    // No desk may hand the room to a guest while the VIP walks there.
    room->IsAvailable = false;
    // An entry already held for this VIP is kept, not replaced, so it has to be erased before
    // another room can be recorded.
    _gameManager->VipCustomerRoomMap.try_emplace(this, room);

    const RoomView& view = *room->View;
    Engine::Ref<Engine::Transform> target = view.CustomerPosition;
    // With four customer points and level 2, the third point is taken. With only two points, or a
    // level of 4, the common customer position stays.
    const int level = room->Model->Lvl;
    if (view.CustomerArray.size() >= LevelledCustomerPoints && level >= 0 &&
        level < static_cast<int>(view.CustomerArray.size()))
        target = view.CustomerArray[static_cast<std::size_t>(level)];
    // If the chosen point is missing, the VIP walks to the position of the room itself.
    const Engine::Vector3 at = target ? target->position() : room->View->transform().position();
    SwitchToState(std::make_unique<Vip::VipWalkToRoomState>(at, room));
    return true;
}

void VipController::WalkToRemove() {
    const Engine::Transform* exit = _levelView ? _levelView->UnitRemovePoint().Get() : nullptr;
    if (!exit) {
        SwitchToState(std::make_unique<Vip::VipHiddenState>());
        return;
    }
    SwitchToState(std::make_unique<Vip::VipWalkToRemoveState>(exit->position()));
}

// Takes ownership of the new state; without a state manager the state is simply dropped.
void VipController::SwitchToState(std::unique_ptr<Vip::VipState> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

Vip::VipState* VipController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

// The destructor calls this again after an explicit Dispose, so disposing the state manager has to
// be repeatable.
void VipController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
