// One fixed step's trigger pass in a hotel-sized scene: 300 resting boxes (door and floor
// volumes, two levels under their area objects) and 100 capsules walking among them, every
// object with a behaviour that hears its trigger callbacks. Goal: under 20 us per pass.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsScene.h"

namespace {

class Counter : public Engine::MonoBehaviour {
public:
    int calls = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++calls; }
    void OnTriggerStay(Engine::Collider&) override { ++calls; }
    void OnTriggerExit(Engine::Collider&) override { ++calls; }
};

struct Hotel {
    Engine::World world;
    std::vector<Engine::Ref<Engine::GameObject>> walkers;

    Hotel() {
        world.MakeCurrent();
        // Ten areas of thirty volumes, 2 x 1 x 2 on a 3 m grid.
        for (int area = 0; area < 10; ++area) {
            Engine::Ref<Engine::GameObject> parent = Engine::GameObject::Create("Area");
            parent->transform().SetPosition(
                {static_cast<float>(area % 5) * 18.0f, 0.0f, static_cast<float>(area / 5) * 15.0f});
            for (int i = 0; i < 30; ++i) {
                Engine::Ref<Engine::GameObject> volume = Engine::GameObject::Create("Volume");
                volume->transform().SetParent(&parent->transform(), false);
                volume->transform().SetLocalPosition(
                    {static_cast<float>(i % 6) * 3.0f, 0.5f, static_cast<float>(i / 6) * 3.0f});
                auto box = volume->AddComponent<Engine::BoxCollider>();
                box->isTrigger = true;
                box->size = {2, 1, 2};
                volume->AddComponent<Counter>();
            }
        }
        for (int i = 0; i < 100; ++i) {
            Engine::Ref<Engine::GameObject> walker = Engine::GameObject::Create("Customer");
            walker->tag = "Customer";
            auto capsule = walker->AddComponent<Engine::CapsuleCollider>();
            capsule->radius = 0.3f;
            capsule->height = 1.8f;
            walker->AddComponent<Counter>();
            walkers.push_back(walker);
        }
        Walk(0);
    }

    // Each walker circles its own spot, a few centimetres per step.
    void Walk(int step) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const float angle = static_cast<float>(step) * 0.02f + static_cast<float>(i);
            const float cx = static_cast<float>(i % 10) * 9.0f;
            const float cz = static_cast<float>(i / 10) * 3.0f;
            walkers[i]->transform().SetPosition(
                {cx + 2.0f * std::cos(angle), 0.9f, cz + 2.0f * std::sin(angle)});
        }
    }
};

void BM_TriggerPass(benchmark::State& state) {
    Hotel hotel;
    Engine::PhysicsScene& physics = hotel.world.System<Engine::PhysicsScene>();
    int step = 0;
    for (auto _ : state) {
        hotel.Walk(++step);
        physics.Step();
    }
    state.counters["overlaps"] = physics.overlapCount();
    state.counters["colliders"] = physics.colliderCount();
    Bench::ShowGoal(state, 20, "us");
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

// The same pass with every walker standing still: the floor of the cost (placement checks,
// sweep, stays).
void BM_TriggerPassAtRest(benchmark::State& state) {
    Hotel hotel;
    Engine::PhysicsScene& physics = hotel.world.System<Engine::PhysicsScene>();
    for (auto _ : state)
        physics.Step();
    state.counters["overlaps"] = physics.overlapCount();
    Bench::ShowGoal(state, 20, "us");
}
BENCHMARK(BM_TriggerPassAtRest)->Unit(benchmark::kMicrosecond);

// Only the walkers' moves that BM_TriggerPass includes: subtract it to get the pass alone.
void BM_WalkersOnly(benchmark::State& state) {
    Hotel hotel;
    int step = 0;
    for (auto _ : state)
        hotel.Walk(++step);
}
BENCHMARK(BM_WalkersOnly)->Unit(benchmark::kMicrosecond);

} // namespace
