/*
 * Two layers start one value apart on both axes and slide by the same step, each wrapping on its
 * own.
 */
#include "services/behaviours/waterMove.h"

#include "engine/core/Time.h"

namespace Game::Behaviours {

void waterMove::Start() {
    if (waterbg1) waterbg1->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (waterbg2) waterbg2->SetLocalPosition({value, value, 0.0f});
}

void waterMove::Update() {
    const float step = Speed * Engine::Time::deltaTime;
    if (waterbg1) Move(*waterbg1, step);
    if (waterbg2) Move(*waterbg2, step);
}

void waterMove::Move(Engine::Transform& layer, float step) const {
    layer.Translate(layer.TransformDirection({-step, 0.0f, 0.0f}));
    Engine::Vector3 at = layer.localPosition();
    if (at.x < -value || at.y < -value) {
        // Adding the full span, not setting a fixed place, keeps the overshoot: with a value of
        // 10, -10.1 becomes 9.9.
        at.x += 2.0f * value;
        at.y += 2.0f * value;
        layer.SetLocalPosition(at);
    }
}

} // namespace Game::Behaviours
