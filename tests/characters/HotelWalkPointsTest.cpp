// Hotel 1's walking surface: every point the characters are sent to lies on the navigation
// mesh baked from the scene, and can be reached from where the guests come in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "framework/flow/LaunchComponents.h"
#include "framework/flow/LevelView.h"
#include "places/common/RouteView.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavMesh;
using Engine::Vector3;

class HotelWalkPointsTest : public TestSupport::EngineTest {
protected:
    HotelWalkPointsTest() {
        Engine::UiComponents::Register();
        Game::RegisterLaunchComponents();
        Engine::SceneManager::ReloadBuildList();
    }
    ~HotelWalkPointsTest() override { NavMesh::Clear(); }

    struct Point {
        std::string name;
        Vector3 position;
    };

    // The queue places of every route and the guests' way in and out.
    static std::vector<Point> WalkPoints() {
        std::vector<Point> points;
        for (const auto& route : Engine::SceneObject::FindObjectsOfType<Game::Level::RouteView>(true)) {
            for (const Engine::Ref<Engine::Transform>& place : route->Points) {
                if (place) points.push_back({route->name() + "/" + place->name(), place->position()});
            }
        }
        for (const auto& level : Engine::SceneObject::FindObjectsOfType<LevelView>(true)) {
            if (level->UnitSpawnPoint()) points.push_back({"spawn", level->UnitSpawnPoint()->position()});
            if (level->UnitRemovePoint()) points.push_back({"exit", level->UnitRemovePoint()->position()});
        }
        return points;
    }
};

TEST_F(HotelWalkPointsTest, EveryAuthoredPointLiesOnTheMeshAndIsReachable) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(1));
    ASSERT_NE(NavMesh::Current(), nullptr) << "hotel 1 bakes its mesh as it loads";
    const std::vector<Point> points = WalkPoints();
    ASSERT_GT(points.size(), 10u);
    const Point* spawn = nullptr;
    for (const Point& point : points)
        if (point.name == "spawn") spawn = &point;
    ASSERT_NE(spawn, nullptr);
    for (const Point& point : points) {
        Engine::NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(point.position, hit, 0.5f, NavMesh::AllAreas))
            << point.name << " at " << point.position.x << ", " << point.position.y << ", " << point.position.z;
        Engine::NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(spawn->position, point.position, NavMesh::AllAreas, path) &&
                    path.status == Engine::NavMeshPathStatus::PathComplete)
            << point.name << " cannot be reached from the spawn point";
    }
}

} // namespace
