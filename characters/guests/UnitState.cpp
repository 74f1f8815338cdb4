/*
 * Routes a guest from place to place by trying choices in a fixed order and replacing its state
 * with the first that can take it. The order runs canteen, the hotel's special place, the toilet
 * of the guest's area, the toilet found for -1, exit; a step only falls forward, so the chain
 * ends. A place is tried for a direct visit first and for its queue second. A switch replaces the
 * running state, so the routing methods do nothing more with it afterwards.
 */
#include "characters/guests/UnitState.h"

#include <memory>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToSpecialState.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "characters/player/Joystick.h"
#include "data/config/GameConfig.h"
#include "framework/core/Context.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Timer.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "places/bonfire/BonfireController.h"
#include "places/canteen/CanteenController.h"
#include "places/horse/HorseParkController.h"
#include "places/common/LineController.h"
#include "places/toilet/ToiletController.h"

namespace Game::Level::Unit {

namespace {
constexpr float FollowReleaseDelaySeconds = 3.0f;
}

// Adds three pointers to the base state's list. An override further down has to build on this list
// in the same way, or _unit, _gameManager and _timer stay null.
Injection::InjectFieldList UnitState::InjectFields() const {
    return Injection::Inject<&UnitState::_unit, &UnitState::_gameManager, &UnitState::_timer>(State::InjectFields());
}

::LevelView* UnitState::LevelViewOrNull() const {
    const Injection::Context* context = _unit->Context();
    // Contains is asked first, so Get runs only for a view the context holds.
    return context && context->Contains(typeid(::LevelView)) ? &context->Get<::LevelView>() : nullptr;
}

UI::GameView* UnitState::GameViewOrNull() const {
    const Injection::Context* context = _unit->Context();
    return context && context->Contains(typeid(UI::GameView)) ? &context->Get<UI::GameView>() : nullptr;
}

const Config::GameConfig& UnitState::Tuning() const {
    const Injection::Context* context = _unit->Context();
    return context && context->Contains(typeid(Config::GameConfig)) ? context->Get<Config::GameConfig>()
                                                                    : Config::GameConfig::Load();
}

void UnitState::Dispose() {
    CloseFollowGuid();
}

bool UnitState::Probable() {
    // A draw of 0.85 passes and one of 0.95 does not.
    return Engine::Random::Value() < probability;
}

bool UnitState::JoinLine(LineController* line) {
    if (!line) return false;
    const LineController::Place place = line->GetAvailablePlace();
    if (!place) return false;
    // The occupant is a reference into the line's own map, so the assignment books the place for
    // this guest before it sets off.
    for (auto& [spot, occupant] : line->PlaceUnitMap)
        if (spot == place) occupant = _unit;
    _unit->SwitchToState(std::make_unique<UnitWalkState>(place->position()));
    return true;
}

void UnitState::WalkToRemove() {
    CloseFollowGuid();
    WalkToRemove(*_unit);
}

// The level view comes from this state's own guest, even when another unit is sent away. Without
// an exit the target is the unit's current position, or the origin if it has no view, so it still
// passes through UnitWalkToRemoveState and its removal report.
void UnitState::WalkToRemove(UnitController& unit) const {
    const ::LevelView* levelView = LevelViewOrNull();
    const Engine::Ref<Engine::Transform> exit = levelView ? levelView->UnitRemovePoint() : nullptr;
    // A level without an exit point: the guest leaves where it stands.
    const Engine::Vector3 to = exit ? exit->position() : unit.View ? unit.View->Position() : Engine::Vector3{};
    unit.SwitchToState(std::make_unique<UnitWalkToRemoveState>(to));
}

void UnitState::WalkToToilet() {
    CloseFollowGuid();
    ToiletController* toilet = _gameManager->FindToilet(_unit->Area);
    // No toilet for the area sends the guest straight to the exit; the toilet for -1 is tried only
    // when the area's toilet exists but can't take the guest.
    if (!toilet) {
        WalkToRemove();
        return;
    }
    if (!SendToToilet(*toilet)) WalkWholeToilet();
}

bool UnitState::SendToToilet(ToiletController& toilet) {
    if (ItemToiletController* cabine = toilet.GetAvailableCabine()) {
        _unit->SwitchToState(std::make_unique<UnitWalkToToiletState>(&toilet, cabine));
        return true;
    }
    // The place is checked before the veer index is written, so a guest the queue can't take keeps
    // its old value. The index is written before JoinLine, because that call switches the state.
    if (toilet.Line && toilet.Line->GetAvailablePlace()) {
        _unit->UnitVeerIndex = toilet.CameraAngleSign;
        JoinLine(toilet.Line);
        return true;
    }
    return false;
}

void UnitState::WalkWholeToilet() {
    ToiletController* toilet = _gameManager->FindToilet(-1);
    if (!toilet || !SendToToilet(*toilet)) WalkToRemove();
}

void UnitState::WalkToCanteen() {
    CanteenController* canteen = _gameManager->Canteen;
    // An unbought canteen is skipped together with its queue. A bought one with no free table and
    // a full line passes the guest on, in hotel 2 for example to the horse park.
    if (canteen && canteen->Model->IsPurchased) {
        if (CanteenRepastController* table = _gameManager->FindCanteenRepast()) {
            _unit->SwitchToState(std::make_unique<UnitWalkToCanteenRepastState>(table));
            return;
        }
        if (JoinLine(canteen->Line)) return;
    }
    WalkToSpecial();
}

void UnitState::WalkToSpecial() {
    switch (_gameManager->Model->Hotel()) {
    case 2: WalkToHorsePark(); return;
    case 3: WalkToBonfire(); return;
    default: WalkToToilet(); return; // hotel 1 and hotels above 3 have no other special place
    }
}

void UnitState::WalkToHorsePark() {
    HorseParkController* park = _gameManager->HorsePark;
    if (park && park->Model->IsPurchased) {
        // Going straight in needs both a free mews and an available item; otherwise the guest
        // tries the queue. The mews found here serves only as a test, since the walk state is
        // given just the place type.
        if (_gameManager->FindAvailableMews() && park->Item && park->Item->IsAvailable()) {
            _unit->SwitchToState(std::make_unique<UnitWalkToSpecialState>(Config::EntityType::HorsePark));
            return;
        }
        if (JoinLine(park->Line)) return;
    }
    WalkToToilet();
}

void UnitState::WalkToBonfire() {
    BonfireController* bonfire = _gameManager->Bonfire;
    if (bonfire && bonfire->Model->IsPurchased) {
        // The same double test as at the horse park: a free place with the item unavailable still
        // means queueing.
        if (_gameManager->FindAvailableBonfirePlace() && bonfire->Item && bonfire->Item->IsAvailable()) {
            _unit->SwitchToState(std::make_unique<UnitWalkToSpecialState>(Config::EntityType::Bonfire));
            return;
        }
        if (JoinLine(bonfire->Line)) return;
    }
    WalkToToilet();
}

void UnitState::CloseFollowGuid() {
    UI::GameView* gameView = GameViewOrNull();
    ::LevelView* levelView = LevelViewOrNull();
    if (!gameView || !_gameManager || !_gameManager->Player || !levelView) return;
    ::CameraController* camera = gameView->CameraController.Get();
    PlayerView* player = _gameManager->Player->GetPlayerView();
    if (!camera || !player) return;
    // Compared by address: a camera already on the player needs no release, so no delayed call is
    // scheduled.
    if (camera->PlayerTransform.Get() == &player->transform()) return;
    // The call outlives this state (and maybe the guest), so it holds only what lives as long
    // as the level, and the level view's death kills it.
    GameManager* gameManager = _gameManager;
    Engine::Tweens::DelayedCall(
        FollowReleaseDelaySeconds,
        [gameView, gameManager] {
            // The joystick is enabled before the camera is checked, so it comes back even when the
            // camera or the player's view is gone by then.
            if (::Joystick* joystick = gameView->Joystick.Get()) joystick->SetEnabled(true);
            ::CameraController* rig = gameView->CameraController.Get();
            // Looked up again rather than captured, since the player's view may have changed or
            // gone during the delay.
            PlayerView* view = gameManager->Player ? gameManager->Player->GetPlayerView() : nullptr;
            if (!rig || !view) return;
            rig->PlayerTransform = Engine::Ref<Engine::Transform>(&view->transform());
            rig->SetTargetNoTween(rig->PlayerTransform, true);
        },
        true)
        .SetTarget(Engine::Tweens::TargetOf(*levelView));
}

} // namespace Game::Level::Unit
