/*
 * Checks baking, path queries and agent steering on small worlds made of boxes. Boxes are baked
 * into one current mesh shared by the whole process, which SamplePosition, CalculatePath and the
 * agents then read. Agents also need frames to pass: SetDestination only asks for a path, and the
 * path is ready after the next frame has run. The fixture clears the mesh after each test so that
 * none finds the mesh of another.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavBox;
using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// A floor whose top is at y = 0.
NavBox Floor(float x, float z, float width, float depth) {
    // The centre lies half the height below zero: -0.5 + 1.0 / 2 = 0. In x and z the floor reaches
    // half its width and depth to each side.
    return {{x, -0.5f, z}, {width, 1.0f, depth}, Engine::Quaternion::identity(), NavBox::Kind::Walkable};
}

NavBox Wall(Vector3 center, Vector3 size) {
    return {center, size, Engine::Quaternion::identity(), NavBox::Kind::Obstacle};
}

// A 20 x 20 floor split by a wall along x = 0 from z = -10 to z = 6: the way round is at z > 6.
std::vector<NavBox> RoomWithWall() {
    // The wall is 1 thick, so its faces are at x = -0.5 and x = 0.5, and it stands from y = 0 to y
    // = 2. In z it covers -2 - 8 = -10 to -2 + 8 = 6, which closes one end of the room.
    return {Floor(0, 0, 20, 20), Wall({0, 1, -2}, {1, 2, 16})};
}

class NavMeshTest : public TestSupport::EngineTest {
protected:
    ~NavMeshTest() override { NavMesh::Clear(); }

    // ASSERT_TRUE returns from the function it stands in and so needs one that returns void; a
    // failed bake leaves this helper, not the calling test.
    void Bake(const std::vector<NavBox>& boxes) { ASSERT_TRUE(NavMesh::Bake(boxes, "test")); }

    Engine::Ref<NavMeshAgent> MakeAgent(Vector3 position) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Walker");
        // The object is placed before the agent is added, so the component never sees it at the
        // origin.
        object->transform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }

    // The arrival test the walking characters use.
    static bool Arrived(const NavMeshAgent& agent) {
        // A pending path is ruled out first because its remaining distance is no measure yet. The
        // last limit is on the squared speed, so 0.1 means about 0.32 units a second: an agent
        // that is still braking gently can already count as arrived.
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance + 0.1f &&
               agent.velocity().sqrMagnitude() < 0.1f;
    }
};

TEST_F(NavMeshTest, BakeLogsItsTimeAndSamplesTheFloorTop) {
    Engine::LogCapture log;
    Bake({Floor(0, 0, 20, 20)});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "navigation mesh of test baked"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, " ms"));
    ASSERT_NE(NavMesh::Current(), nullptr);
    EXPECT_GT(NavMesh::Current()->polygonCount(), 0);

    Engine::NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({1, 1, 1}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 1.0f, 1e-3f);
    // The surface is built from voxels, so its height is allowed to differ a little from the top
    // of the box.
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    // The nearest point lies straight below the query at y = 1, so the distance is just the
    // difference in height.
    EXPECT_NEAR(hit.distance, 1.0f - hit.position.y, 1e-3f);

    // The point is 5 above the floor and the search reaches only 2.
    EXPECT_FALSE(NavMesh::SamplePosition({1, 5, 1}, hit, 2.0f, NavMesh::AllAreas)) << "too far above";
    // The same hit held a success a moment ago, so this shows that a failed query resets the flag.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition({1, 1, 1}, hit, 2.0f, 0)) << "a mask without the walk area";
    // Walls stay an agent radius away from the mesh's edge.
    EXPECT_FALSE(NavMesh::SamplePosition({9.9f, 0, 0}, hit, 0.1f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, PathGoesAroundAnObstacle) {
    Bake(RoomWithWall());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, end and at least one bend: two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 1e-3f);
    // Starts below any z on the floor, which ends at -10, so the first corner replaces it.
    float maxZ = -100.0f;
    for (const Vector3& corner : path.corners)
        maxZ = std::max(maxZ, corner.z);
    EXPECT_GT(maxZ, 6.0f) << "the path rounds the wall's end";
    // The bound is 2 * sqrt(61), about 15.6: two straight legs from the ends to (0, 6), the tip of
    // a wall without thickness. The real path has to be longer, since it keeps clear of a wall
    // that is 1 thick.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(5.0f * 5.0f + 6.0f * 6.0f));
}

TEST_F(NavMeshTest, PathToAnotherIslandIsPartial) {
    // The floors cover x from -10 to -2 and from 2 to 10, leaving a gap of 4 with nothing to walk
    // on.
    Bake({Floor(-6, 0, 8, 8), Floor(6, 0, 8, 8)});
    NavMeshPath path;
    // A partial path still returns true, so a caller that must reach its goal has to look at the
    // status as well.
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, -1.5f) << "it ends on the first island";
}

TEST_F(NavMeshTest, PathFromOffTheMeshIsInvalid) {
    Bake({Floor(0, 0, 10, 10)});
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({40, 0, 40}, {0, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // An invalid path has no corners, so there is no stray point for a caller to walk to.
    EXPECT_TRUE(path.corners.empty());
    NavMesh::Clear();
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path)) << "no mesh";
}

TEST_F(NavMeshTest, BadBoxesAreSkippedAndABakeWithoutFloorsFails) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One good floor, one with a centre that is not a number and one with a negative width: the
    // bad two are left out and the good one still bakes.
    std::vector<NavBox> boxes{Floor(0, 0, 10, 10), Floor(nan, 0, 4, 4), Floor(20, 0, -4, 4)};
    Engine::LogCapture log;
    // Calls the builder itself, as NavMesh::Bake returns only success or failure and not the
    // number of skipped boxes.
    const Engine::NavMeshBuilder::Result result = Engine::NavMeshBuilder::Bake(boxes);
    EXPECT_NE(result.mesh, nullptr);
    EXPECT_EQ(result.skippedBoxes, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);

    // An obstacle only takes walking surface away, so a wall alone leaves nothing to bake.
    EXPECT_FALSE(NavMesh::Bake(std::vector<NavBox>{Wall({0, 0, 0}, {4, 4, 4})}, "walls only"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "navigation mesh of walls only not baked"));
    EXPECT_EQ(NavMesh::Current(), nullptr);
    EXPECT_FALSE(NavMesh::Bake({}, "empty"));
}

// Boxes too large to bake are refused before any voxel is made: the 1.5 km floor that once took
// 15 s and 6 GB is turned down in a few milliseconds, the level then plays without a mesh.
TEST_F(NavMeshTest, BoxesPastTheBakeBoundsAreRefusedBeforeBaking) {
    // The error is a fragment to look for within the message, not the whole text.
    struct Case {
        const char* name;
        std::vector<NavBox> boxes;
        const char* error;
    };
    // The far floors reach from -305 to 305, hence 610. The stack rises from the floor's underside
    // at -1 to 300.5, which is 301.5 and prints as 302. The 300 by 300 floor is within the 400 m
    // span and fails on its number of voxel columns instead. The last box has finite sizes near
    // the top of the float range, so its rotated extent must be refused too.
    const Case cases[] = {
        {"KilometreAndAHalfFloor", {Floor(0, 0, 1500, 10)}, "the boxes span 1500 by 10 m, more than the 400 m allowed"},
        {"FarApartFloors", {Floor(-300, 0, 10, 10), Floor(300, 0, 10, 10)}, "the boxes span 610 by 10 m"},
        {"TallStack", {Floor(0, 0, 10, 10), Wall({0, 300, 0}, {1, 1, 1})}, "the boxes rise 302 m, more than the 200 m"},
        {"TooManyVoxels", {Floor(0, 0, 300, 300)}, "voxel columns, more than the 4000000 allowed"},
        {"InfiniteRotation", {NavBox{{0, 0, 0}, {1e38f, 1, 1e38f}, Engine::Quaternion{0.5f, 0.5f, 0.5f, 0.5f}}},
         "the boxes span"},
    };
    // Each case goes through the builder, for the error text and the time, and then through
    // NavMesh::Bake, for the logged error with the name given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const Engine::NavMeshBuilder::Result result = Engine::NavMeshBuilder::Bake(c.boxes);
        EXPECT_EQ(result.mesh, nullptr);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_LT(result.milliseconds, 100.0) << "refused before any voxel was made";
        std::printf("bake refused in %.3f ms: %s\n", result.milliseconds, result.error.c_str());
        EXPECT_FALSE(NavMesh::Bake(c.boxes, c.name));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("navigation mesh of ") + c.name + " not baked"));
    }
    // Inside the bounds a large floor still bakes.
    EXPECT_NE(Engine::NavMeshBuilder::Bake(std::vector<NavBox>{Floor(0, 0, 60, 40)}).mesh, nullptr);
}

TEST_F(NavMeshTest, AgentPathIsPendingUntilTheNavigationPhase) {
    Bake({Floor(0, 0, 20, 20)});
    Engine::Ref<NavMeshAgent> agent = MakeAgent({0, 0, 0});
    // The agent joins the mesh as a frame runs, so one has to pass before isOnNavMesh can hold.
    RunFrames(1);
    ASSERT_TRUE(agent->isOnNavMesh());

    // Standing on the destination does not count while its path is pending.
    ASSERT_TRUE(agent->SetDestination(agent->transform().position()));
    EXPECT_TRUE(agent->pathPending());
    // An infinite distance keeps a plain comparison with the stopping distance from passing before
    // the path is known.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_FALSE(Arrived(*agent));
    // The path to the agent's own position has no length, so it arrives as soon as the path is
    // worked out.
    RunFrames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(Arrived(*agent));
}

TEST_F(NavMeshTest, AgentWalksAroundTheWallAndBrakesToRestAtTheStoppingDistance) {
    Bake(RoomWithWall());
    Engine::Ref<NavMeshAgent> agent = MakeAgent({-5, 0, 0});
    agent->speed = 3.0f;
    agent->stoppingDistance = 1.0f;
    agent->SetDestination({5, 0, 0});
    RunFrames(1);
    // Measured along the path around the wall, not straight through it, where the distance would
    // be 10.
    const float start = agent->remainingDistance();
    EXPECT_GT(start, 2.0f * std::sqrt(5.0f * 5.0f + 6.0f * 6.0f));
    RunFrames(1);
    EXPECT_LT(agent->remainingDistance(), start);
    EXPECT_FALSE(Arrived(*agent));

    float fastest = 0.0f;
    ASSERT_TRUE(RunUntil(60 * 30,
                         [&] {
                             // The top speed is noted on the way because the agent is nearly at
                             // rest by the time the wait ends.
                             fastest = std::max(fastest, agent->velocity().magnitude());
                             return Arrived(*agent);
                         }))
        << agent->transform().position().x << "," << agent->transform().position().z << " left "
        << agent->remainingDistance() << " v " << agent->velocity().magnitude();
    EXPECT_LE(fastest, 3.0f + 1e-3f);
    EXPECT_LT(agent->velocity().sqrMagnitude(), 0.1f);
    EXPECT_LE(agent->remainingDistance(), 1.1f);
    // Braking ends at rest exactly at the stopping distance, and it stays there.
    RunFrames(60);
    // Arrival was accepted with up to 1.1 left and some speed, so the extra frames let braking
    // finish. After them the velocity is exactly zero, not merely small.
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 1e-3f);
    const Vector3 at = agent->transform().position();
    // The last leg is straight, so 1 left along the path is also 1 from the goal in a straight
    // line.
    EXPECT_NEAR(Vector3::Distance(at, {5, 0, 0}), 1.0f, 0.05f);
    RunFrames(30);
    // Exact equality: an agent at rest must not creep or jitter.
    EXPECT_EQ(agent->transform().position(), at);
}

TEST_F(NavMeshTest, AgentFacesItsMove) {
    Bake({Floor(0, 0, 20, 20)});
    Engine::Ref<NavMeshAgent> agent = MakeAgent({-5, 0, 0});
    // At 720 degrees a second, the quarter turn from facing +z to facing +x takes 90 / 720 = 0.125
    // seconds.
    agent->angularSpeed = 720.0f;
    agent->SetDestination({5, 0, 0});
    RunFrames(30);
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90.0f, 1.0f);
}

TEST_F(NavMeshTest, ATransformMovedByCodeIsStoppedByWalls) {
    Bake(RoomWithWall());
    Engine::Ref<NavMeshAgent> agent = MakeAgent({-3, 0, 0});
    RunFrames(1);
    // The steps add up to 120 * 0.1 = 12, which would carry the walker from x = -3 to x = 9 if the
    // wall did not hold it.
    for (int frame = 0; frame < 120; ++frame) {
        Engine::Transform& walker = agent->transform();
        walker.SetPosition(walker.position() + Vector3{0.1f, 0, 0});
        RunFrames(1);
    }
    const Vector3 at = agent->transform().position();
    EXPECT_LT(at.x, -0.5f) << "the wall's face is at x = -0.5";
    // The lower bound is -0.95: the wall's face, less the agent radius of 0.3, less 0.15 of slack.
    // It rules out a walker that stopped far short of the wall.
    EXPECT_GT(at.x, -0.5f - 0.3f - 0.15f) << "it slid up to the wall, an agent radius off";
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3::zero()) << "moving the transform is not steering";
}

TEST_F(NavMeshTest, AgentOffTheMeshWarnsOnceAndNeverArrives) {
    Bake({Floor(0, 0, 10, 10)});
    Engine::LogCapture log;
    Engine::Ref<NavMeshAgent> agent = MakeAgent({40, 0, 40});
    agent->SetDestination({41, 0, 40});
    // Many frames pass so that a warning given in each of them would be counted below.
    RunFrames(60);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(Arrived(*agent));
    // The agent is neither steered nor pulled onto the distant mesh; it stays where it was put.
    EXPECT_EQ(agent->transform().position(), Vector3(40, 0, 40));
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.message.find("not on the navigation mesh") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);

    EXPECT_TRUE(agent->Warp({1, 0, 1}));
    EXPECT_TRUE(agent->isOnNavMesh());
    // Warp places the agent on the mesh but does not take up the earlier destination.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshTest, StoppedOrDisabledAgentsDoNotMove) {
    Bake({Floor(0, 0, 20, 20)});
    Engine::Ref<NavMeshAgent> agent = MakeAgent({-5, 0, 0});
    agent->isStopped = true;
    agent->SetDestination({5, 0, 0});
    RunFrames(30);
    // Stopping holds the agent still but does not keep it from getting a path.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->transform().position().x, -5.0f, 1e-3f);
    // Clearing the flag is enough to set off; the destination needn't be given again.
    agent->isStopped = false;
    RunFrames(10);
    EXPECT_GT(agent->transform().position().x, -5.0f);

    // Disabling goes further than stopping: the path is dropped and new destinations are refused.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    const Vector3 at = agent->transform().position();
    RunFrames(10);
    EXPECT_EQ(agent->transform().position(), at);
}

} // namespace
