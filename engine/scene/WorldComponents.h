#pragma once

namespace Engine {

// Registers the engine's world-space components (cameras, colliders, particle systems) with
// their serialised fields, so scene and template files can name them. Safe to call more than once.
class WorldComponents {
public:
    static void Register();
};

} // namespace Engine
