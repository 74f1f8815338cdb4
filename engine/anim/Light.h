#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace Engine {

// A light as data (lanterns, the bonfire's glow): the scene's look, which behaviours may
// flicker through intensity. Headless nothing is lit; the window front end may read it.
class Light : public Behaviour {
public:
    enum class LightType { Directional, Point, Spot };

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;     // point and spot lights, world units
    float spotAngle = 30.0f; // spot lights, degrees
};

} // namespace Engine
