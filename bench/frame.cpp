// Frame cost of the engine loop with many live behaviours.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr double kGoalMicroseconds = 50; // a frame of 10,000 behaviours, of one type or mixed

// Overrides Update with nothing in it: it sits on the update list. Kept out of line and with a
// compiler barrier, so the call is made for every behaviour as the game's own calls are (an
// inlined empty body would leave only the walk over the list to time).
class EmptyUpdate : public Engine::MonoBehaviour {
public:
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

// A behaviour on both per-frame lists that does a little work in each (what a guest's view does).
class UpdateAndLateUpdate : public Engine::MonoBehaviour {
public:
    void Update() override { ticks += Engine::Time::deltaTime; }
    void LateUpdate() override { ticks *= 0.5f; }
    float ticks = 0.0f;
};

void StartWorld(Engine::World& world) {
    Engine::Clock::UseVirtual(true);
    Engine::Time::timeScale = 1.0f;
    world.MakeCurrent();
}

template <class Behaviour> void FrameWithBehaviours(benchmark::State& state) {
    Engine::World world;
    StartWorld(world);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        Engine::GameObject::Create("b")->AddComponent<Behaviour>();
    world.RunFrame(1.0f / 60.0f); // Start pass and list building happen once
    for (auto _ : state)
        world.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Bench::ShowGoal(state, kGoalMicroseconds, "us");
}

// The same after churn: half the objects destroyed in a random order and as many made again,
// as a level does when guests come and go, so the frame lists have been edited.
void FrameAfterChurn(benchmark::State& state) {
    Engine::World world;
    StartWorld(world);
    const auto count = static_cast<int>(state.range(0));
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(Engine::GameObject::Create("b"));
        objects.back()->AddComponent<UpdateAndLateUpdate>();
    }
    world.RunFrame(1.0f / 60.0f);
    std::mt19937 random(7);
    std::shuffle(objects.begin(), objects.end(), random);
    for (int i = 0; i < count / 2; ++i)
        Engine::SceneObject::Destroy(objects[static_cast<std::size_t>(i)]);
    world.RunFrame(1.0f / 60.0f);
    for (int i = 0; i < count / 2; ++i)
        Engine::GameObject::Create("b")->AddComponent<UpdateAndLateUpdate>();
    world.RunFrame(1.0f / 60.0f);
    for (auto _ : state)
        world.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Bench::ShowGoal(state, kGoalMicroseconds, "us");
}

// Four types of behaviour made in turn, as a scene's objects mix them, with every fifth one
// switched off: the frame lists hold short stretches of one type and entries to pass over.
template <int kKind> class MixedBehaviour : public Engine::MonoBehaviour {
public:
    void Update() override { ticks += Engine::Time::deltaTime * static_cast<float>(kKind + 1); }
    void LateUpdate() override { ticks *= 0.5f; }
    float ticks = 0.0f;
    int spare[kKind] = {};
};

template <int kKind> Engine::Ref<Engine::MonoBehaviour> AddMixed(Engine::GameObject& object) {
    return object.AddComponent<MixedBehaviour<kKind>>();
}
using MakeMixed = Engine::Ref<Engine::MonoBehaviour> (*)(Engine::GameObject&);
const MakeMixed kMakeMixed[] = {&AddMixed<1>, &AddMixed<2>, &AddMixed<3>, &AddMixed<4>};

void FrameWithMixedBehaviours(benchmark::State& state) {
    Engine::World world;
    StartWorld(world);
    const auto count = static_cast<int>(state.range(0));
    std::vector<Engine::Ref<Engine::MonoBehaviour>> made;
    for (int i = 0; i < count; ++i)
        made.push_back(kMakeMixed[i % 4](*Engine::GameObject::Create("b")));
    world.RunFrame(1.0f / 60.0f);
    for (std::size_t i = 0; i < made.size(); i += 5)
        made[i]->SetEnabled(false);
    world.RunFrame(1.0f / 60.0f);
    for (auto _ : state)
        world.RunFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Bench::ShowGoal(state, kGoalMicroseconds, "us");
}

BENCHMARK(FrameWithBehaviours<EmptyUpdate>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithBehaviours<UpdateAndLateUpdate>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAfterChurn)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithMixedBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
