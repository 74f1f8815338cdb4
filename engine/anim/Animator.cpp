/*
 * Runs one small state machine per layer over a shared, read-only controller. SetController fills
 * layers_ and values_ in the order of the controller's layers and parameters, so one index serves
 * both sides. An enabled animator is a member of the Update phase, where StepAll calls its Update:
 * that advances the time of each layer and then looks for a transition. The parameter setters only
 * write values_, so their effect on the states shows at the next Update.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PhaseMembers.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

// The name getters return a reference, so the empty result must outlive the call.
const std::string kNoName;

void StepAnimators() {
    Animator::StepAll(Time::deltaTime);
}

// Constructed on the first call, so adding an animator does not depend on the initialization order
// of globals.
PhaseMembers<Animator>& Animators() {
    static PhaseMembers<Animator> animators(FramePhase::Update, &StepAnimators);
    return animators;
}

// If and IfNot compare with zero and ignore the threshold. Greater and Less are strict: the value
// 2 fails both against a threshold of 2.
bool ConditionHolds(const AnimatorController::Condition& condition, float value) {
    switch (condition.mode) {
    case ConditionMode::If:
        return value != 0.0f;
    case ConditionMode::IfNot:
        return value == 0.0f;
    case ConditionMode::Greater:
        return value > condition.threshold;
    case ConditionMode::Less:
        return value < condition.threshold;
    case ConditionMode::Equals:
        return value == condition.threshold;
    case ConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

} // namespace

void Animator::StepAll(float deltaSeconds) {
    for (Animator* animator : Animators().members())
        animator->Update(deltaSeconds);
}

void Animator::Awake() {
    // An empty path skips the call, so a controller already handed over as a pointer is kept.
    if (!controller.empty()) SetController(controller);
}

void Animator::OnEnable() {
    Animators().Add(this);
}

void Animator::OnDisable() {
    Animators().Remove(this);
}

void Animator::SetController(std::string path) {
    controller = std::move(path);
    // An empty path unloads: the null pointer goes to the other overload, which clears the layers.
    SetController(controller.empty() ? nullptr : AnimatorController::Load(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> loaded) {
    controller_ = std::move(loaded);
    // Cleared before the null check, so without a controller layerCount() is 0 and the loops over
    // layers never touch controller_.
    layers_.clear();
    values_.clear();
    if (!controller_) return;
    for (const AnimatorController::Layer& layer : controller_->layers())
        layers_.push_back({layer.defaultState, 0.0f, layer.weight});
    for (const AnimatorController::Parameter& parameter : controller_->parameters())
        values_.push_back(parameter.defaultValue);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        WarnOnce("layer " + std::to_string(layer));
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Playing the current state again restarts it at the given time. A state that is not found leaves
// the layers as they are.
void Animator::Play(std::string_view state, int layer, float time) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const int index = controller_->layers()[static_cast<std::size_t>(i)].FindState(state);
        if (index < 0) continue;
        layers_[static_cast<std::size_t>(i)].state = index;
        // Negative, infinite and NaN times start at 0; a NaN would otherwise stay, since Update
        // only adds to the time.
        layers_[static_cast<std::size_t>(i)].time = std::isfinite(time) && time > 0.0f ? time : 0.0f;
        return;
    }
    if (controller_) WarnOnce("state " + std::string(state));
}

void Animator::Update(float deltaSeconds) {
    for (int i = 0; i < layerCount(); ++i) {
        LayerPlay& play = layers_[static_cast<std::size_t>(i)];
        const AnimatorController::State& state =
            controller_->layers()[static_cast<std::size_t>(i)].states[static_cast<std::size_t>(play.state)];
        // The time is not wrapped at the state's length, so an exitTime above 1 can be reached.
        play.time += deltaSeconds * speed * state.speed;
        // At most one transition per layer and step: going from A through B to C takes two updates
        // even if both transitions already hold.
        TakeTransition(i);
    }
}

void Animator::TakeTransition(int layerIndex) {
    LayerPlay& play = layers_[static_cast<std::size_t>(layerIndex)];
    const AnimatorController::Layer& layer = controller_->layers()[static_cast<std::size_t>(layerIndex)];
    // Transitions from any state come first, as they are listed; then those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorController::Transition& transition : layer.transitions) {
            const bool fromAny = transition.from == AnimatorController::kAnyState;
            // Pass 0 keeps only the transitions from any state, pass 1 only the others.
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && transition.from != play.state) continue;
            if (fromAny && transition.to == play.state) continue; // does not restart its own target
            if (!Holds(transition, play)) continue;
            // Layers are stepped in index order, so a trigger used up by layer 0 already reads 0
            // when layer 1 tests it in the same Update.
            Consume(transition);
            play.state = transition.to;
            // Time beyond the exit point is dropped, not carried into the new state.
            play.time = 0.0f;
            return;
        }
    }
}

// All conditions must hold, and the exit time too if there is one. A transition with neither holds
// at once.
bool Animator::Holds(const AnimatorController::Transition& transition, const LayerPlay& play) const {
    if (transition.exitTime >= 0.0f) {
        const AnimatorController::State& state = *CurrentStateOf(play);
        // 1.5 seconds into a state of length 2 gives 0.75, which passes an exitTime of 0.75 and
        // fails 0.9. ReadState admits only positive lengths, so the division is defined.
        if (play.time / state.length < transition.exitTime) return false;
    }
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (!ConditionHolds(condition, values_[static_cast<std::size_t>(condition.parameter)])) return false;
    }
    return true;
}

// Resets just the triggers this transition tests; other kinds of parameter and unrelated triggers
// keep their values.
void Animator::Consume(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(condition.parameter)].type ==
            ParameterType::Trigger)
            values_[static_cast<std::size_t>(condition.parameter)] = 0.0f;
    }
}

const AnimatorController::State* Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    return CurrentStateOf(layers_[static_cast<std::size_t>(layer)]);
}

const AnimatorController::State* Animator::CurrentStateOf(const LayerPlay& play) const {
    // The layer index comes from the element's position, so play must refer into layers_ itself; a
    // copy would give a meaningless index.
    const std::size_t layer = static_cast<std::size_t>(&play - layers_.data());
    return &controller_->layers()[layer].states[static_cast<std::size_t>(play.state)];
}

const std::string& Animator::CurrentStateName(int layer) const {
    const AnimatorController::State* state = CurrentState(layer);
    return state ? state->name : kNoName;
}

const std::string& Animator::CurrentClipName(int layer) const {
    const AnimatorController::State* state = CurrentState(layer);
    return state ? state->clip : kNoName;
}

float Animator::CurrentStateTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].time;
}

float Animator::NormalizedTime(int layer) const {
    const AnimatorController::State* state = CurrentState(layer);
    // Exceeds 1 once the state has run past its length: 3 seconds into a length of 2 gives 1.5.
    return state ? CurrentStateTime(layer) / state->length : 0.0f;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return layer >= 0 && layer < layerCount() &&
           controller_->layers()[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

// Gives the index into values_, or -1 for an unknown name or the wrong type. Bool access also
// accepts a trigger, but trigger access does not accept a Bool. Without a controller it fails
// silently.
int Animator::Parameter(std::string_view name, ParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    const bool sameKind =
        index >= 0 &&
        (controller_->parameters()[static_cast<std::size_t>(index)].type == type ||
         (type == ParameterType::Bool &&
          controller_->parameters()[static_cast<std::size_t>(index)].type == ParameterType::Trigger));
    if (!sameKind) {
        if (controller_) WarnOnce("parameter " + std::string(name));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = Parameter(name, ParameterType::Bool); index >= 0)
        values_[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Bool);
    return index >= 0 && values_[static_cast<std::size_t>(index)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = Parameter(name, ParameterType::Float); index >= 0)
        values_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Float);
    return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Stored as a float, which is exact for whole numbers up to 16,777,216 in magnitude.
    if (const int index = Parameter(name, ParameterType::Int); index >= 0)
        values_[static_cast<std::size_t>(index)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Int);
    return index >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(index)]) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set across frames until a transition that tests it is taken or a caller clears it.
    if (const int index = Parameter(name, ParameterType::Trigger); index >= 0)
        values_[static_cast<std::size_t>(index)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int index = Parameter(name, ParameterType::Trigger); index >= 0)
        values_[static_cast<std::size_t>(index)] = 0.0f;
}

void Animator::WarnOnce(const std::string& what) const {
    // Insertion fails for a text already reported. The set is mutable because const getters reach
    // this through Parameter.
    if (!warned_.insert(what).second) return;
    Log::Warning("Animator on '" + name() + "' has no " + what);
}

} // namespace Engine
