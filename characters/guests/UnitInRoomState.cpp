/*
 * Lays the guest in its room's bed, counts the stay down by frame time and then draws the next
 * goal by weight. The figure is posed in two parts: the root only turns, while the model is moved
 * and scaled onto the bed, so GetUp can stand the guest up where its root still is. Missing views,
 * beds or poses affect only the looks, as the countdown runs without them.
 */
#include "characters/guests/UnitInRoomState.h"

#include <numeric>
#include <string>

#include "characters/common/UnitController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/ItemReusablePointsView.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"

namespace Game::Level::Unit {

int UnitInRoomState::PoseSide(int cameraAngleSign) {
    if (cameraAngleSign == -1 || cameraAngleSign == -2) return 0;
    if (cameraAngleSign == 1 || cameraAngleSign == 2) return 1;
    return 2;
}

// With weights 10, 10, 40 and 40, a draw of 9 gives index 0, 10 gives 1, 20 gives 2 and 60 gives
// 3. A draw at or above the total gives the last index, and an empty list gives -1.
int UnitInRoomState::PickIndex(const std::vector<int>& weights, int r) {
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total > r) return static_cast<int>(i);
    }
    return weights.empty() ? -1 : static_cast<int>(weights.size()) - 1;
}

void UnitInRoomState::Initialize() {
    codeBlocks = {{[this] { WalkToRemove(); }, 10},
                  {[this] { WalkToToilet(); }, 10},
                  {[this] { WalkToCanteen(); }, 40},
                  {[this] { WalkToSpecial(); }, 40}};
    const auto found = _gameManager->CustomerRoomMap.find(_unit);
    _room = found != _gameManager->CustomerRoomMap.end() ? found->second : nullptr;
    // A guest with no room or no room model gets a stay of 0 and leaves on the first tick.
    _stayLeft = _room && _room->Model ? _room->Model->StayDuration : 0.0f;
    if (UnitView* view = _unit->View.Get()) {
        _rootPosition = view->transform().position();
        // The agent goes off before the body is turned, since an active one also steers the
        // transform.
        if (auto agent = view->agent()) agent->SetEnabled(false);
        LieDown();
        view->Sleep();
    }
    _timer->TICK() += {this, &UnitInRoomState::OnTick};
    _subscribed = true;
}

Engine::Transform* UnitInRoomState::BedPose(const RoomController* room) {
    const RoomView* view = room ? room->View.Get() : nullptr;
    Engine::Ref<Engine::Transform> sleepPoint;
    // The match is case-sensitive and stops at the first hit. If that bed has no sleep point,
    // later beds are not tried and the result is null.
    if (view)
        for (const auto& item : view->Items)
            if (item && item->gameObject().name.find("Bed") != std::string::npos) {
                if (auto points = item->gameObject().GetComponent<ItemReusablePointsView>())
                    sleepPoint = points->SleepPoint();
                break;
            }
    const int level = room && room->Model ? room->Model->Lvl : 0;
    const int side = PoseSide(view ? view->CameraAngleSign : 0);
    Engine::Transform* sideRoot =
        sleepPoint && side < sleepPoint->childCount() ? &sleepPoint->GetChild(side) : nullptr;
    // A camera sign of -2 and level 1 lead to child 0 of the sleep point and then to its child 1.
    // An index out of range gives null, not a neighbouring pose.
    return sideRoot && level >= 0 && level < sideRoot->childCount() ? &sideRoot->GetChild(level) : nullptr;
}

void UnitInRoomState::LieDown() {
    // Dereferenced without a test, so call this only when the unit has a view, as Initialize does.
    UnitView& view = *_unit->View;
    Engine::Transform* pose = BedPose(_room);
    Engine::Transform* model = view.LocalTransform.Get();
    if (!pose || !model) {
        // The stay still counts; the guest just keeps its place.
        Engine::Log::Warning(
            "A guest's room has no bed pose for its level; the guest sleeps where it stands");
        return;
    }
    _rootRotation = view.transform().rotation();
    // The root turns before the model is placed, because turning it afterwards would swing the
    // model off the bed.
    view.transform().SetRotation(pose->rotation());
    model->SetPosition(pose->position());
    model->SetLocalScale(pose->localScale());
    // Set only once the pose is applied, so after the early return above GetUp has nothing to
    // undo.
    _lying = true;
}

void UnitInRoomState::GetUp() {
    // Both the end of the stay and Dispose come through here; the flag makes the second call do
    // nothing.
    if (!_lying) return;
    _lying = false;
    UnitView* view = _unit->View.Get();
    if (!view) return;
    // Upright again where it stood: a figure left lying would walk on tilted.
    view->transform().SetRotation(_rootRotation);
    Engine::Transform* model = view->LocalTransform.Get();
    if (!model) return;
    model->SetPosition(view->transform().position());
    model->SetLocalScale(Engine::Vector3::one());
}

void UnitInRoomState::Dispose() {
    GetUp();
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK() -= {this, &UnitInRoomState::OnTick};
}

void UnitInRoomState::OnTick() {
    _stayLeft -= _timer->DeltaTime();
    if (_stayLeft > 0.0f) return;
    GetUp();
    // Only a stay that runs out removes the guest from the map; Dispose alone leaves the entry in
    // place.
    _gameManager->CustomerRoomMap.erase(_unit);
    ExecuteRandomCodeBlock();
}

void UnitInRoomState::ExecuteRandomCodeBlock() {
    std::vector<int> weights;
    for (const WeightedAction& block : codeBlocks)
        weights.push_back(block.Weight);
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    const int index = PickIndex(weights, _gameManager->RandomRange(0, sum));
    // Copied out of the list, so the callable stays alive even if the switch it starts destroys
    // this state and its codeBlocks.
    const std::function<void()> action = codeBlocks[static_cast<std::size_t>(index)].Action;
    action();
}

} // namespace Game::Level::Unit
