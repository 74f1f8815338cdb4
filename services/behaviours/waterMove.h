#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Behaviours {

// Flowing water of two picture layers, 4230 units apart on x and y: both move along their own
// left axis; a layer that has passed -4230 jumps 8460 ahead, so the flow never ends.
class waterMove : public Engine::MonoBehaviour {
public:
    static constexpr float value = 4230.0f;

    Engine::Ref<Engine::Transform> waterbg1;
    Engine::Ref<Engine::Transform> waterbg2;
    float Speed = 50.0f;

    void Start() override;
    void Update() override;

private:
    void Move(Engine::Transform& layer, float step) const;
};

} // namespace Game::Behaviours
