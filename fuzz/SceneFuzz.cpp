// A downloaded hotel scene on any text: loaded additively as hotel 1 is from its bundle (the
// limits, the builder, the navigation bounds and bake, the objects waking) and a few frames run.
// The engine's own component types are registered; others are logged and skipped. Nothing may
// throw out, crash or hang.
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldComponents.h"
#include "engine/ui/UiComponents.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::ScratchFolder quiet("scene");
    static const bool registered = (Engine::WorldComponents::Register(), Engine::UiComponents::Register(), true);
    (void)registered;
    Engine::World world;
    world.MakeCurrent();
    (void)Engine::SceneManager::LoadSceneFromTextAsync(1, std::string(reinterpret_cast<const char*>(data), size),
                                                       Engine::LoadSceneMode::Additive);
    for (int frame = 0; frame < 4; ++frame) world.RunFrame(1.0f / 60.0f);
    return 0;
}
