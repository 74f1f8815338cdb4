#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// Plays the states of an AnimatorController: one current state per layer, each layer
// with its weight, transitions on the controller's parameters. Headless: there is no pose,
// only which state and clip play and how far in. Every enabled animator advances once per
// frame right after the behaviours' Update, by the frame time times speed.
// An unknown state or parameter warns once per animator and name; an animator whose
// controller is missing or unreadable has no layers and does nothing.
class Animator : public MonoBehaviour {
public:
    std::string controller; // resource path of the controller file ("Animators/Guest")
    float speed = 1.0f;

    // Loads another controller; every layer starts in its default state.
    void SetController(std::string path);
    void SetController(std::shared_ptr<const AnimatorController> loaded);
    bool hasController() const { return controller_ != nullptr; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Starts a state time seconds in. Layer -1: the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float time = 0.0f);
    // Advances every layer by deltaSeconds (times speed) and takes the first transition
    // whose conditions hold; a zero step only takes transitions.
    void Update(float deltaSeconds);

    // Empty when the layer does not exist.
    const std::string& CurrentStateName(int layer = 0) const;
    const std::string& CurrentClipName(int layer = 0) const;
    float CurrentStateTime(int layer = 0) const; // seconds into the state
    float NormalizedTime(int layer = 0) const;   // state time / clip length
    bool HasState(std::string_view state, int layer = 0) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Behaviours call Update(float); the frame loop steps animators itself.
    void Update() override {}

    static void StepAll(float deltaSeconds);

private:
    struct LayerPlay {
        int state = 0;
        float time = 0.0f;
        float weight = 0.0f;
    };

    const AnimatorController::State* CurrentState(int layer) const;
    const AnimatorController::State* CurrentStateOf(const LayerPlay& play) const;
    void TakeTransition(int layerIndex);
    bool Holds(const AnimatorController::Transition& transition, const LayerPlay& play) const;
    void Consume(const AnimatorController::Transition& transition);
    int Parameter(std::string_view name, AnimatorController::ParameterType type) const;
    void WarnOnce(const std::string& what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerPlay> layers_;
    std::vector<float> values_; // one per parameter
    mutable std::set<std::string, std::less<>> warned_;
};

inline const ComponentRegistration<Animator> kAnimatorRegistration{
    "Animator", [](ComponentTypeBuilder<Animator>& type) {
        type.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
    }};

} // namespace Engine
