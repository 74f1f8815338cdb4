/*
 * Turns a JSON description into a controller whose names are resolved to indices, or reports why
 * it cannot. Load finds the file, asks the cache and hands the JSON to Parse, which reads the
 * parameters before the layers; ReadLayer likewise reads states before transitions, because later
 * entries look up earlier ones by name. The readers throw at the first fault and Parse turns that
 * into null plus an error text, so a half-read controller is never returned. Animator relies on
 * the resolved indices without checking them again.
 */
#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// A description that is not a controller; caught in Parse.
struct BadController : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E> E EnumByName(const Json& value, const std::map<std::string, E>& names, const char* what) {
    // The kind is tested first, since get<std::string>() on another kind would throw the JSON
    // library's own error instead of this message.
    if (!value.is_string() || !names.contains(value.get<std::string>()))
        throw BadController(std::string("unknown ") + what + " " + value.dump());
    return names.at(value.get<std::string>());
}

float NumberOr(const Json& object, const char* key, float fallback) {
    if (!object.contains(key)) return fallback;
    const Json& value = object[key];
    // Booleans count as 1 and 0, so "default": true and "loop": false can be written naturally.
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (!value.is_number()) throw BadController(std::string("\"") + key + "\" is not a number");
    return value.get<float>();
}

std::string Text(const Json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_string())
        throw BadController(std::string("missing text \"") + key + "\"");
    return object[key].get<std::string>();
}

const Json& Array(const Json& object, const char* key) {
    // Static because the function returns a reference; a missing list reads as an empty one, while
    // a value of another kind is refused.
    static const Json empty = Json::array();
    if (!object.contains(key)) return empty;
    if (!object[key].is_array()) throw BadController(std::string("\"") + key + "\" is not a list");
    return object[key];
}

AnimatorController::Parameter ReadParameter(const Json& entry) {
    static const std::map<std::string, AnimatorController::ParameterType> types{
        {"Float", AnimatorController::ParameterType::Float},
        {"Int", AnimatorController::ParameterType::Int},
        {"Bool", AnimatorController::ParameterType::Bool},
        {"Trigger", AnimatorController::ParameterType::Trigger}};
    // An entry without "type" is a Bool, and one without "default" starts at 0.
    return {Text(entry, "name"), EnumByName(entry.value("type", Json("Bool")), types, "parameter type"),
            NumberOr(entry, "default", 0.0f)};
}

AnimatorController::State ReadState(const Json& entry) {
    AnimatorController::State state;
    state.name = Text(entry, "name");
    // Without "clip" the state's name doubles as the clip name; a "clip" that is not text is an
    // error.
    state.clip = entry.contains("clip") ? Text(entry, "clip") : state.name;
    state.length = NumberOr(entry, "length", 1.0f);
    // Written as a negation so that NaN is refused along with zero and negatives; Animator divides
    // by this length.
    if (!(state.length > 0.0f)) throw BadController("state " + state.name + " has no positive length");
    state.speed = NumberOr(entry, "speed", 1.0f);
    state.loop = NumberOr(entry, "loop", 1.0f) != 0.0f;
    return state;
}

// Throwing here keeps the -1 of FindState out of the stored transitions, where it would be used as
// an index.
int StateIndex(const AnimatorController::Layer& layer, const std::string& name) {
    const int index = layer.FindState(name);
    if (index < 0) throw BadController("layer " + layer.name + " has no state " + name);
    return index;
}

AnimatorController::Condition ReadCondition(const Json& entry, const AnimatorController& controller) {
    static const std::map<std::string, AnimatorController::ConditionMode> modes{
        {"If", AnimatorController::ConditionMode::If},
        {"IfNot", AnimatorController::ConditionMode::IfNot},
        {"Greater", AnimatorController::ConditionMode::Greater},
        {"Less", AnimatorController::ConditionMode::Less},
        {"Equals", AnimatorController::ConditionMode::Equals},
        {"NotEqual", AnimatorController::ConditionMode::NotEqual}};
    const std::string name = Text(entry, "parameter");
    const int parameter = controller.FindParameter(name);
    if (parameter < 0) throw BadController("a transition tests the unknown parameter " + name);
    // Without "mode" the condition is If, which holds for any nonzero value.
    return {parameter, EnumByName(entry.value("mode", Json("If")), modes, "condition mode"),
            NumberOr(entry, "threshold", 0.0f)};
}

AnimatorController::Layer ReadLayer(const Json& entry, bool first, const AnimatorController& controller) {
    AnimatorController::Layer layer;
    layer.name = Text(entry, "name");
    // Unless the file says otherwise, the first layer weighs 1 and later ones 0.
    layer.weight = NumberOr(entry, "weight", first ? 1.0f : 0.0f);
    // States must be complete before the default and the transitions are read, as both are looked
    // up among them.
    for (const Json& state : Array(entry, "states"))
        layer.states.push_back(ReadState(state));
    if (layer.states.empty()) throw BadController("layer " + layer.name + " has no states");
    // An absent "default" picks the first state, which exists because an empty list was refused
    // above.
    layer.defaultState = entry.contains("default") ? StateIndex(layer, Text(entry, "default")) : 0;
    for (const Json& item : Array(entry, "transitions")) {
        AnimatorController::Transition transition;
        const std::string from = Text(item, "from");
        // "Any" is reserved as a source: a state of that name can be a target, but a transition
        // cannot start from it alone.
        transition.from = from == "Any" ? AnimatorController::kAnyState : StateIndex(layer, from);
        transition.to = StateIndex(layer, Text(item, "to"));
        // A negative exitTime means no waiting; Animator::Holds then looks at the conditions only.
        transition.exitTime = NumberOr(item, "exitTime", -1.0f);
        for (const Json& condition : Array(item, "conditions"))
            transition.conditions.push_back(ReadCondition(condition, controller));
        layer.transitions.push_back(std::move(transition));
    }
    return layer;
}

} // namespace

// With duplicate names the first state wins, so a later one cannot be reached by name.
int AnimatorController::Layer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& description,
                                                                    std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        if (!description.is_object()) throw BadController("not a JSON object");
        for (const Json& entry : Array(description, "parameters"))
            controller->parameters_.push_back(ReadParameter(entry));
        // ReadCondition searches the parameters read just above. layers_ is still empty while the
        // first entry is read, which gives that layer its default weight.
        for (const Json& entry : Array(description, "layers"))
            controller->layers_.push_back(ReadLayer(entry, controller->layers_.empty(), *controller));
    } catch (const BadController& bad) {
        error = bad.what();
        return nullptr;
    } catch (const nlohmann::json::exception& bad) {
        error = bad.what();
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    // Each file is read once per process (keyed by the file found, so a test's own resource
    // folder is read apart); a bad one is not read again, its log line stays the only one.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    // Resolved on each call, before the cache: a file not found is not remembered, so it is logged
    // again and can still load once it exists.
    const std::optional<std::filesystem::path> file = Resources::Find(path);
    if (!file) {
        Log::Error("animator controller " + std::string(path) + " not found");
        return nullptr;
    }
    // The stored pointer may be null, for a file that was unreadable earlier.
    if (const auto found = cache.find(file->string()); found != cache.end()) return found->second;
    std::shared_ptr<const AnimatorController> controller;
    const std::optional<Json> description = Resources::LoadJson(path);
    // This text remains when no JSON came back, since Parse, which would replace it, is then not
    // called.
    std::string error = "not JSON";
    if (description) controller = Parse(*description, error);
    if (!controller) Log::Error("animator controller " + std::string(path) + " unreadable (" + error + ")");
    // Stores failures as null as well. The cache shares ownership, so a loaded controller outlives
    // the animators using it.
    cache.emplace(file->string(), controller);
    return controller;
}

} // namespace Engine
