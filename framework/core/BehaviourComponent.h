#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Core {

// The scene-component base of the model-bound views: OnStart at the engine's start,
// OnReleaseResources once when the object is destroyed.
class BehaviourComponent : public Engine::MonoBehaviour {
public:
    void OnEnable() override {}
    void OnDisable() override {}
    void Start() override { OnStart(); }
    void OnDestroy() override;

protected:
    virtual void OnStart() {}
    virtual void OnReleaseResources() {}

private:
    bool _released = false;
};

} // namespace Core
