// Frame cost of the engine loop with many live behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Overrides Update with nothing in it: it sits on the update list.
class EmptyUpdate : public Engine::MonoBehaviour {
public:
    void Update() override {}
};

// Overrides no per-frame callback: it never sits on a frame list.
class NoFrameCallbacks : public Engine::MonoBehaviour {
public:
    void Awake() override {}
};

template <class Behaviour> void FrameWithBehaviours(benchmark::State& state) {
    Engine::Clock::UseVirtual(true);
    Engine::Time::timeScale = 1.0f;
    Engine::World world;
    world.MakeCurrent();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        Engine::GameObject::Create("b")->AddComponent<Behaviour>();
    world.RunFrame(1.0f / 60.0f); // Start pass and list building happen once
    for (auto _ : state)
        world.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(FrameWithBehaviours<EmptyUpdate>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithBehaviours<NoFrameCallbacks>)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
