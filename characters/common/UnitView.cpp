/*
 * Turns the requests of the character states into animator plays, layer weights and prop changes.
 * Awake finds the animator and the agent and hides the need marker. The named plays end in one of
 * the two PlayAnimation overloads, which start a clip and then take the props off; those that
 * depend on the carried count set the layer weights first. IsAIArrival tests a single frame, and
 * HoldsArrival smooths such results over time with a timer the caller keeps.
 */
#include "characters/common/UnitView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

namespace {

constexpr std::string_view kWalkFlag = "iswalk";

// The first object named name below root, depth first in sibling order.
Engine::Transform* FindBelow(Engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Engine::Transform& child = root.GetChild(i);
        if (child.name() == name) return &child;
        if (Engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

} // namespace

void UnitView::Awake() {
    FindParts();
    // This lookup also fills the cache in Need, so a marker added below the figure later is not
    // found.
    if (Engine::Transform* need = Need().Get()) need->gameObject().SetActive(false);
}

void UnitView::FindParts() {
    // Only an empty reference is filled, so a repeated call keeps the parts already found.
    if (!_animator) _animator = GetComponentInChildren<Engine::Animator>(true);
    if (!_agent) _agent = GetComponent<Engine::NavMeshAgent>();
}

Engine::Vector3 UnitView::Position() const {
    return transform().position();
}

void UnitView::SetPosition(Engine::Vector3 position) {
    transform().SetPosition(position);
}

Engine::Ref<Engine::Transform> UnitView::Need() {
    // The flag records the search rather than its result, so a figure without a marker is searched
    // once and not on each call.
    if (!_needLookedUp) {
        _needLookedUp = true;
        _need = Engine::Ref<Engine::Transform>(FindBelow(transform(), "Need"));
    }
    return _need;
}

float UnitView::GetRandomTime() {
    return Engine::Random::Value();
}

// Plays by type. Idle over a walking or idle clip only clears "iswalk": the animator's own
// transition brings the figure to rest without restarting it.
void UnitView::PlayAnimation(AnimationType animationType, float timeValue) {
    Engine::Animator* animator = _animator.Get();
    if (animator != nullptr) {
        const std::string& clip = animator->CurrentClipName(0);
        if (animationType == AnimationType::Idle && (clip == "Walk" || clip == "Idle")) {
            animator->SetBool(kWalkFlag, false);
        } else {
            // Walk raises the flag that the Idle branch above clears; the other types leave it as
            // it is.
            if (animationType == AnimationType::Walk) animator->SetBool(kWalkFlag, true);
            _currentAnimation = animationType;
            _currentAnimationTime = timeValue;
            animator->Play(AnimationName(animationType), 0, timeValue);
        }
        // A step of zero time makes the animator take up the change now, without moving the clip
        // forward.
        animator->Update(0.0f);
    }
    // Runs without an animator too, so the props come off in either case.
    TakeOffProps();
}

void UnitView::PlayAnimation(std::string_view animationName, float timeValue) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play(animationName, 0, timeValue);
        animator->Update(0.0f);
    }
    TakeOffProps();
}

// Every new animation takes the props off; the plays that show one call it afterwards.
void UnitView::TakeOffProps() {
    RefEyes(false);
    Drink(false);
    Feed(false);
    Tea(false);
}

void UnitView::SetLayerWeight(int inventories) {
    Engine::Animator* animator = _animator.Get();
    layerCount = animator != nullptr ? animator->layerCount() : 0;
    Inventories = inventories;
    // This also covers a missing animator, whose count was just set to 0, so the loop below never
    // meets a null pointer. Both fields are already updated by then.
    if (layerCount < 2) return;
    for (int layer = 1; layer < layerCount; ++layer) {
        bool on = false;
        if (inventories < 1) {
            // Empty-handed on foot, all the extra layers go to 0. With RideIndex 1 layer 3 is on,
            // and with RideIndex 3 layer 7.
            on = RideIndex != 0 && layer == 2 * RideIndex + 1;
        } else if (RideIndex != 0) {
            // The carrying layer follows the empty-handed one: RideIndex 1 gives layer 4, whatever
            // the number of goods.
            on = layer == 2 * RideIndex + 2;
        } else {
            // On foot the count picks the layer: 6 goods still use layer 1, 7 goods use layer 2.
            on = (layer == 1 && Inventories <= heavyIndex) || (layer == 2 && Inventories > heavyIndex);
        }
        animator->SetLayerWeight(layer, on ? 1.0f : 0.0f);
    }
}

int UnitView::RideIndexOf(int rideType) {
    // None, JiaoTaChe, SuanPan, WoodHorse, Wolf, Ox, Gazelle, Jian
    static constexpr int kIndex[] = {0, 1, 2, 3, 3, 3, 3, 4};
    // Four kinds share pair 3: type 5 gives 3, hence layers 7 and 8, while type 7 gives 4, hence
    // layers 9 and 10.
    return rideType >= 0 && rideType < 8 ? kIndex[rideType] : -1;
}

void UnitView::RideIdle() {
    // A type outside the table keeps the previous RideIndex; type 0 sets it to 0, which turns the
    // ride layers off.
    if (const int index = RideIndexOf(Game::LoadResourceController::RideId_using); index >= 0)
        RideIndex = index;
    SetLayerWeight(Inventories);
}

bool UnitView::IsAIArrival() const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return false;
    // The remaining distance is trusted only once no path is being computed. The speed limit is on
    // the square, so 0.1 means about 0.32 units per second.
    return !agent->pathPending() &&
           agent->remainingDistance() <= agent->stoppingDistance + arrivalThreshold &&
           agent->velocity().sqrMagnitude() < 0.1f;
}

bool UnitView::HoldsArrival(bool arrived, float& timeAtDestination, float deltaTime) const {
    if (!arrived) {
        timeAtDestination = 0.0f;
        return false;
    }
    // With requiredStableTime 0.1 and frames of 0.04 s the timer reads 0.04, 0.08, then 0.12: the
    // third frame returns true and sets it back to 0. Each agent needs its own timer, kept between
    // frames.
    timeAtDestination += deltaTime;
    if (timeAtDestination < requiredStableTime) return false;
    timeAtDestination = 0.0f;
    return true;
}

void UnitView::Walk(int inventories) {
    SetLayerWeight(inventories);
    // The random start time keeps figures that begin the same clip together from moving in step.
    PlayAnimation(AnimationType::Walk, GetRandomTime());
}

void UnitView::Idle(int inventories) {
    SetLayerWeight(inventories);
    PlayAnimation(AnimationType::Idle, GetRandomTime());
}

void UnitView::Idle() {
    // Unlike Idle(int), this restarts the clip even over a running idle, and leaves the layer
    // weights and the walk flag alone.
    PlayAnimation("Idle", GetRandomTime());
}

void UnitView::Ride() {
    // The zero is also stored in Inventories, so a later RideIdle picks the empty-handed layer.
    SetLayerWeight(0);
    PlayAnimation(AnimationType::Ride, GetRandomTime());
}

void UnitView::CuoShou() {
    SetLayerWeight(0);
    PlayAnimation(AnimationType::CuoShou, GetRandomTime());
}

void UnitView::Sleep() {
    PlayAnimation(AnimationType::Sleep, GetRandomTime());
    RefEyes(true);
}

void UnitView::FeedHorse() {
    PlayAnimation(AnimationType::FeedHorse, GetRandomTime());
    Feed(true);
}

void UnitView::Bartender() {
    PlayAnimation(AnimationType::DropWine, GetRandomTime());
    Drink(true);
}

void UnitView::Service(AnimationType animationType) {
    PlayAnimation(animationType, GetRandomTime());
    if (animationType == AnimationType::SitDrink) Drink(true);
}

void UnitView::Wave() {
    PlayAnimation(AnimationType::Wave, GetRandomTime());
}
void UnitView::Throw() {
    PlayAnimation(AnimationType::Throw, GetRandomTime());
}
void UnitView::PlayerClean() {
    PlayAnimation(AnimationType::Clean, GetRandomTime());
}
void UnitView::Sit() {
    PlayAnimation(AnimationType::Sit, GetRandomTime());
}
void UnitView::Eat() {
    PlayAnimation(AnimationType::Eat, GetRandomTime());
}
void UnitView::WalkDrink() {
    PlayAnimation(AnimationType::WalkDrink, GetRandomTime());
}
void UnitView::Reception() {
    PlayAnimation(AnimationType::Reception, GetRandomTime());
}
void UnitView::Reception2() {
    PlayAnimation(AnimationType::Reception2, GetRandomTime());
}
void UnitView::Parking() {
    PlayAnimation(AnimationType::Welcome, GetRandomTime());
}

void UnitView::Clean(int index) {
    // An index other than 2 or 3 falls back to the plain clip.
    PlayAnimation(index == 2 ? "Clean_2" : index == 3 ? "Clean_3" : "Clean", GetRandomTime());
}

void UnitView::Walk_S(int index) {
    // Played by name, so unlike Walk(int) it neither raises the walk flag nor changes the layer
    // weights.
    PlayAnimation(index == 2 ? "Walk_2" : index == 3 ? "Walk_3" : "Walk", GetRandomTime());
}

void UnitView::Run() {
    PlayAnimation("Run", GetRandomTime());
}
void UnitView::Jump() {
    PlayAnimation("Jump", GetRandomTime());
}
void UnitView::Work() {
    PlayAnimation("Work", GetRandomTime());
}

void UnitView::Server(std::string_view animationName) {
    PlayAnimation(animationName, GetRandomTime());
}

void UnitView::UpdateCurrentAnimation(int inventories) {
    SetLayerWeight(inventories);
    // Replays the last animation recorded by the play by type, from the same start time. Plays by
    // name, and an Idle that only cleared the walk flag, are not recorded.
    PlayAnimation(_currentAnimation, _currentAnimationTime);
}

void UnitView::Hide() {
    gameObject().SetActive(false);
}

void UnitView::Unhide() {
    gameObject().SetActive(true);
}

} // namespace Game::Level
