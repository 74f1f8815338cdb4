// Each hotel's walking surface: every point the characters are sent to, and the point where the
// player's character starts, lies on the navigation mesh baked from the scene and can be
// reached from where the guests come in.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "flow/LaunchComponents.h"
#include "flow/LevelView.h"
#include "places/common/RouteView.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavMesh;
using Engine::Vector3;

// One test case. The number is also what LoadScene is given, so it has to agree with the scene
// build list.
struct Hotel {
    int number;
    Vector3 playerStart; // where the play state puts the character in this hotel
};

// GoogleTest finds this by argument-dependent lookup and prints it for the parameter in place of
// the raw bytes of the struct.
void PrintTo(const Hotel& hotel, std::ostream* out) {
    *out << "hotel " << hotel.number;
}

// WithParamInterface adds the parameter to a base that is already a fixture; TestWithParam would
// bring in a second testing::Test.
class HotelWalkPointsTest : public TestSupport::EngineTest, public testing::WithParamInterface<Hotel> {
protected:
    HotelWalkPointsTest() {
        Engine::UiComponents::Register();
        Game::RegisterLaunchComponents();
        Engine::SceneManager::ReloadBuildList();
    }
    // The current mesh is global and would outlast the test. Without the clear, the next hotel's
    // check for a mesh could pass on this hotel's.
    ~HotelWalkPointsTest() override { NavMesh::Clear(); }

    struct Point {
        std::string name;
        Vector3 position;
    };

    // The queue places of every route and the guests' way in and out.
    static std::vector<Point> WalkPoints() {
        std::vector<Point> points;
        for (const auto& route : Engine::SceneObject::FindObjectsOfType<Game::Level::RouteView>(true)) {
            // Empty entries in a route are skipped. The name joins route and place, so a failure
            // message tells which queue place is off the mesh.
            for (const Engine::Ref<Engine::Transform>& place : route->Points) {
                if (place) points.push_back({route->name() + "/" + place->name(), place->position()});
            }
        }
        for (const auto& level : Engine::SceneObject::FindObjectsOfType<LevelView>(true)) {
            // The test looks the spawn point up by this exact name, so the two strings have to
            // stay the same.
            if (level->UnitSpawnPoint()) points.push_back({"spawn", level->UnitSpawnPoint()->position()});
            if (level->UnitRemovePoint()) points.push_back({"exit", level->UnitRemovePoint()->position()});
        }
        return points;
    }
};

TEST_P(HotelWalkPointsTest, EveryAuthoredPointAndThePlayersStartLieOnTheMeshAndAreReachable) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GetParam().number));
    ASSERT_NE(NavMesh::Current(), nullptr) << "the hotel bakes its mesh as it loads";
    std::vector<Point> points = WalkPoints();
    // Guards against a scene that loaded without its routes, where the loop below would pass with
    // hardly a point to check.
    ASSERT_GT(points.size(), 10u);
    points.push_back({"the player's start", GetParam().playerStart});
    // The pointer goes into the vector, so it is taken after the last push_back; a later one could
    // move the elements and leave it dangling.
    const Point* spawn = nullptr;
    for (const Point& point : points)
        if (point.name == "spawn") spawn = &point;
    ASSERT_NE(spawn, nullptr);
    for (const Point& point : points) {
        Engine::NavMeshHit hit;
        // The point may be up to 0.5 off the mesh: one placed 0.3 above the floor passes, one 0.6
        // above it with no other mesh nearby does not.
        EXPECT_TRUE(NavMesh::SamplePosition(point.position, hit, 0.5f, NavMesh::AllAreas))
            << point.name << " at " << point.position.x << ", " << point.position.y << ", " << point.position.z;
        Engine::NavMeshPath path;
        // The status is checked besides the return value, so a path that ends short of the point
        // does not count as reaching it.
        EXPECT_TRUE(NavMesh::CalculatePath(spawn->position, point.position, NavMesh::AllAreas, path) &&
                    path.status == Engine::NavMeshPathStatus::PathComplete)
            << point.name << " cannot be reached from the spawn point";
    }
}

INSTANTIATE_TEST_SUITE_P(Hotels, HotelWalkPointsTest,
                         testing::Values(Hotel{1, {0.0f, 0.0f, 0.0f}}, Hotel{2, {0.0f, 0.95f, 5.0f}},
                                         Hotel{3, {0.0f, 8.3f, 12.5f}}),
                         [](const testing::TestParamInfo<Hotel>& info) {
                             // GoogleTest accepts letters, digits and underscores in such a name,
                             // so the readable "hotel 2" of PrintTo, with its space, would not do
                             // here.
                             return "Hotel" + std::to_string(info.param.number);
                         });

} // namespace
