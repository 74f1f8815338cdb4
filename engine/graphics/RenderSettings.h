#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"

namespace Engine {

class World;

// The look of a world as a whole (a world system: World::System<RenderSettings>()): the sky
// box drawn behind everything. Headless it is data only; the window may read it.
class RenderSettings : public Object {
public:
    explicit RenderSettings(World&) {}

    Material skybox;
};

} // namespace Engine
