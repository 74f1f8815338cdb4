// Navigation and animation costs: the bake, path queries, and 100 guests walking (a synthetic
// floor for the engine alone; hotel 1's authored scene with the guests' own walk states).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "characters/common/CustomerUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/common/UnitViewComponents.h"
#include "characters/guests/UnitWalkState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "places/common/RoomView.h"
#include "places/common/RouteView.h"
#include "tests/support/HotelSceneFixture.h"
#include "tests/support/LevelFixture.h"

namespace {

using Engine::NavBox;
using Engine::Vector3;

NavBox Box(Vector3 center, Vector3 size, NavBox::Kind kind) {
    return {center, size, Engine::Quaternion::identity(), kind};
}

// A hotel-sized floor (30 x 50) with a corridor down the middle and ten rooms on each side,
// each with a door onto the corridor: about the walls of a full hotel.
std::vector<NavBox> HotelLayout() {
    std::vector<NavBox> boxes{Box({0, -0.5f, 15}, {30, 1, 50}, NavBox::Kind::Walkable)};
    for (int room = 0; room < 10; ++room) {
        const float z = room * 5.0f;
        for (float side : {-1.0f, 1.0f}) {
            boxes.push_back(
                Box({side * 2.0f, 1, z + 1.9f}, {0.2f, 2, 3.8f}, NavBox::Kind::Obstacle)); // door gap after
            boxes.push_back(Box({side * 8.5f, 1, z}, {13, 2, 0.2f}, NavBox::Kind::Obstacle)); // partition
        }
    }
    return boxes;
}

// Points spread over the rooms and the corridor, all on the mesh.
std::vector<Vector3> WalkablePoints(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-14.0f, 14.0f);
    std::uniform_real_distribution<float> along(-9.0f, 39.0f);
    std::vector<Vector3> points;
    while (static_cast<int>(points.size()) < count) {
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition({across(random), 0, along(random)}, hit, 0.3f,
                                            Engine::NavMesh::AllAreas))
            points.push_back(hit.position);
    }
    return points;
}

// Keeps the bake's log line out of the benchmark output.
struct QuietLog {
    Engine::Log::Sink previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    ~QuietLog() { Engine::Log::SetSink(previous); }
};

void BM_BakeHotelLayout(benchmark::State& state) {
    const std::vector<NavBox> boxes = HotelLayout();
    double milliseconds = 0.0;
    for (auto _ : state) {
        Engine::NavMeshBuilder::Result result = Engine::NavMeshBuilder::Bake(boxes);
        milliseconds = result.milliseconds;
        benchmark::DoNotOptimize(result.mesh);
    }
    state.counters["bake_ms"] = milliseconds;
}
BENCHMARK(BM_BakeHotelLayout)->Unit(benchmark::kMillisecond);

void BM_CalculatePath(benchmark::State& state) {
    QuietLog quiet;
    Engine::NavMesh::Bake(HotelLayout(), "bench");
    const std::vector<Vector3> points = WalkablePoints(256);
    Engine::NavMeshPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        const bool found = Engine::NavMesh::CalculatePath(
            points[i % points.size()], points[(i * 7 + 3) % points.size()], Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(found);
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    Engine::NavMesh::Clear();
}
BENCHMARK(BM_CalculatePath);

// A guest's animator: the base layer's states with "iswalk" between Walk and Idle, two carry
// layers and four ride pairs.
std::shared_ptr<const Engine::AnimatorController> GuestController() {
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    nlohmann::ordered_json base{
        {"name", "Base"}, {"default", "Idle"}, {"states", nlohmann::ordered_json::array()}};
    for (const char* name :
         {"Walk",     "Idle",      "Sleep",    "Clean",      "Toilet",  "Reception", "Carry", "Sit",
          "Haqian",   "Welcome",   "Wave",     "Throw",      "Eat",     "Run",       "Ride",  "FeedHorse",
          "DropWine", "WalkDrink", "SitDrink", "Reception2", "CuoShou", "Jump",      "Work"})
        base["states"].push_back({{"name", name}, {"length", 1.0}});
    base["transitions"] = nlohmann::ordered_json::parse(R"([
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "iswalk", "mode": "IfNot"}]},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "iswalk", "mode": "If"}]}])");
    layers.push_back(base);
    for (int i = 1; i < 11; ++i)
        layers.push_back({{"name", "Layer" + std::to_string(i)}, {"states", {{{"name", "Pose"}}}}});
    std::string error;
    return Engine::AnimatorController::Parse(
        {{"parameters", {{{"name", "iswalk"}, {"type", "Bool"}}}}, {"layers", layers}}, error);
}

// 100 guests walking between random points of the hotel, each with an agent and an animator;
// one iteration is one whole frame of the engine. A guest that arrives gets its next point.
void BM_HundredGuestsWalking(benchmark::State& state) {
    QuietLog quiet;
    Engine::Clock::UseVirtual(true);
    auto world = std::make_unique<Engine::World>();
    Engine::NavMesh::Bake(HotelLayout(), "bench");
    const std::vector<Vector3> points = WalkablePoints(512);
    const auto controller = GuestController();
    struct Guest {
        Engine::Ref<Engine::NavMeshAgent> agent;
        Engine::Ref<Engine::Animator> animator;
    };
    std::vector<Guest> guests;
    std::size_t next = 0;
    for (int i = 0; i < 100; ++i) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Guest");
        object->transform().SetPosition(points[next++ % points.size()]);
        Guest guest{object->AddComponent<Engine::NavMeshAgent>(), object->AddComponent<Engine::Animator>()};
        guest.agent->speed = 2.24f;
        guest.animator->SetController(controller);
        guest.animator->SetBool("iswalk", true);
        guest.agent->SetDestination(points[next++ % points.size()]);
        guests.push_back(guest);
    }
    world->RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        world->RunFrame(1.0f / 60.0f);
        for (Guest& guest : guests) {
            if (!guest.agent->pathPending() && guest.agent->remainingDistance() <= 0.1f)
                guest.agent->SetDestination(points[next++ % points.size()]);
        }
    }
    guests.clear();
    world.reset();
    Engine::NavMesh::Clear();
}
BENCHMARK(BM_HundredGuestsWalking)->Unit(benchmark::kMicrosecond);

// Hotel 1 as authored, with N guests (0: the scene alone) of the shipped template walking between the points
// the game sends them to (queue places, room doors and room points), each in its own walk state: a guest that
// has arrived (idle) is sent on to the next point.
class HotelOneWalkers : public Game::Testing::HotelSceneFixture {
public:
    HotelOneWalkers() { SetUp(); }
    ~HotelOneWalkers() override {
        guests.clear();
        TearDown();
    }

    bool Start(int count) {
        Game::Level::RegisterUnitViewComponents();
        StartLevel(1);
        if (!LoadHotel(1)) return false;
        timer = std::make_unique<Game::Core::Timer>();
        startScene->AddComponent<Game::Testing::TimerDriver>()->timer = timer.get();
        root->Install(*timer);
        CollectPoints();
        if (points.empty()) return false;
        const Engine::Template guest = Engine::Template::Load("Prefabs/Guest");
        for (int i = 0; i < count; ++i) {
            const Engine::Ref<Engine::GameObject> figure = Engine::Instantiate(guest);
            auto view = figure ? figure->GetComponent<Game::Level::CustomerUnitView>() : nullptr;
            if (!view) return false;
            const Vector3 start = NextPoint();
            figure->transform().SetPosition(start);
            view->agent()->Warp(start);
            guests.push_back(std::make_unique<Game::Level::UnitController>(view, i, *root, true));
            SendOn(*guests.back());
        }
        world->RunFrame(1.0f / 60.0f);
        return true;
    }
    void Frame() {
        world->RunFrame(1.0f / 60.0f);
        for (const auto& guest : guests)
            if (guest->IsIdle) SendOn(*guest);
    }
    // The scene's bake time, read from its log line ("... in 12.3 ms").
    double BakeMilliseconds() const {
        for (const auto& entry : loadLog->Entries()) {
            const std::size_t at = entry.message.rfind(" in ");
            if (entry.message.find("navigation mesh") != std::string::npos && at != std::string::npos)
                return std::stod(entry.message.substr(at + 4));
        }
        return -1.0;
    }

private:
    void CollectPoints() {
        for (const auto& route : Engine::SceneObject::FindObjectsOfType<Game::Level::RouteView>(true))
            for (const auto& place : route->Points)
                if (place) points.push_back(place->position());
        for (const auto& room : Engine::SceneObject::FindObjectsOfType<Game::Level::RoomView>(true)) {
            if (room->CustomerPosition) points.push_back(room->CustomerPosition->position());
            for (const auto& point : room->CustomerArray)
                if (point) points.push_back(point->position());
        }
    }
    Vector3 NextPoint() { return points[(next++ * 7) % points.size()]; }
    void SendOn(Game::Level::UnitController& guest) {
        guest.SwitchToState(std::make_unique<Game::Level::Unit::UnitWalkState>(NextPoint()));
    }
    void TestBody() override {}

    std::unique_ptr<Game::Core::Timer> timer;
    std::vector<std::unique_ptr<Game::Level::UnitController>> guests;
    std::vector<Vector3> points;
    std::size_t next = 0;
};

void BM_GuestsWalkingHotelOne(benchmark::State& state) {
    QuietLog quiet;
    HotelOneWalkers level;
    if (!level.Start(static_cast<int>(state.range(0)))) {
        state.SkipWithError("hotel 1 or its guests did not load");
        return;
    }
    for (auto _ : state)
        level.Frame();
    state.counters["bake_ms"] = level.BakeMilliseconds();
}
BENCHMARK(BM_GuestsWalkingHotelOne)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
