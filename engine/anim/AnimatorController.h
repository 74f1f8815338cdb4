#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// An animator's states, layers and parameters, read once from a JSON file and shared by
// every animator that names it:
//
//   {"parameters": [{"name": "iswalk", "type": "Bool", "default": false}, ...],   Float Int Bool Trigger
//    "layers": [{"name": "Base", "weight": 1, "default": "Idle",
//                "states": [{"name": "Walk", "clip": "Walk", "length": 1.0, "speed": 1, "loop": true}, ...],
//                "transitions": [{"from": "Walk", "to": "Idle", "exitTime": 0.9,
//                                 "conditions": [{"parameter": "iswalk", "mode": "IfNot"}]}]}]}
//
// "from" "Any" leaves any state. Condition modes: If, IfNot (bool, trigger), Greater, Less
// (float, int), Equals, NotEqual (int) against "threshold". A transition with an exitTime
// fires once the state's normalised time reaches it. Transitions switch at once (no blend).
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0.0f; // bools and triggers: 0 or 1
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        float exitTime = -1.0f; // normalised; negative: none
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        std::string clip;
        float length = 1.0f; // seconds
        float speed = 1.0f;
        bool loop = true;
    };
    struct Layer {
        std::string name;
        float weight = 0.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;

        int FindState(std::string_view name) const;
    };

    static constexpr int kAnyState = -1;

    // The controller at a built-in resource path (read once, then shared); null when it is
    // missing or unreadable (logged).
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // Null with the reason in error when the description is not a controller.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::ordered_json& description,
                                                           std::string& error);

    const std::vector<Layer>& layers() const { return layers_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int FindParameter(std::string_view name) const;

private:
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
};

} // namespace Engine
