// Kept bakes: the same boxes and settings take the kept mesh (this run's, or the file a run
// before left), anything else bakes afresh; a damaged file is never used.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/engine/files/TempFolder.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavBakeCache;
using Engine::NavBox;
using Engine::NavMesh;
using Engine::Vector3;

NavBox Floor(float x, float z, float width, float depth) {
    return {{x, -0.5f, z}, {width, 1.0f, depth}, Engine::Quaternion::identity(), NavBox::Kind::Walkable};
}

// A floor split by a wall with a way round at one end.
std::vector<NavBox> RoomWithWall() {
    return {Floor(0, 0, 20, 20),
            {{0, 1, -2}, {1, 2, 16}, Engine::Quaternion::identity(), NavBox::Kind::Obstacle}};
}

// The corners of the way round the wall on the current mesh.
std::vector<Vector3> WayRound() {
    Engine::NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, NavMesh::AllAreas, path));
    return path.corners;
}

class NavBakeCacheTest : public TestSupport::EngineTest {
protected:
    NavBakeCacheTest() : previous_(Engine::Application::persistentDataPath()) {
        Engine::Application::SetPersistentDataPath(data.Path());
        NavBakeCache::ForgetRun();
    }
    ~NavBakeCacheTest() override {
        NavMesh::Clear();
        NavBakeCache::ForgetRun();
        Engine::Application::SetPersistentDataPath(previous_);
    }
    std::filesystem::path KeptFile(const std::vector<NavBox>& boxes) const {
        char name[32];
        std::snprintf(name, sizeof name, "%016llx.navmesh",
                      static_cast<unsigned long long>(NavBakeCache::KeyOf(boxes, {})));
        return NavBakeCache::GameFolder() / name;
    }

    Engine::Testing::TempFolder data;

private:
    std::filesystem::path previous_;
};

TEST_F(NavBakeCacheTest, TheKeptMeshIsTheBakedMeshInThisRunAndTheNext) {
    const std::vector<NavBox> boxes = RoomWithWall();
    ASSERT_TRUE(NavMesh::Bake(boxes, "test"));
    const int polygons = NavMesh::Current()->polygonCount();
    const std::vector<Vector3> baked = WayRound();
    ASSERT_TRUE(std::filesystem::exists(KeptFile(boxes)));

    for (const bool nextRun : {false, true}) {
        if (nextRun) NavBakeCache::ForgetRun(); // as a new start of the game: only the file
        ASSERT_TRUE(NavMesh::Bake(boxes, "test")) << nextRun;
        EXPECT_EQ(NavMesh::Current()->polygonCount(), polygons) << nextRun;
        const std::vector<Vector3> kept = WayRound();
        ASSERT_EQ(kept.size(), baked.size()) << nextRun;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].x, baked[i].x);
            EXPECT_EQ(kept[i].z, baked[i].z);
        }
    }
}

TEST_F(NavBakeCacheTest, AnyChangeOfTheBoxesOrSettingsIsAnotherKey) {
    const std::vector<NavBox> boxes = RoomWithWall();
    const std::uint64_t key = NavBakeCache::KeyOf(boxes, {});
    std::vector<NavBox> moved = boxes;
    moved[1].center.x += 0.001f;
    std::vector<NavBox> turned = boxes;
    turned[1].kind = NavBox::Kind::Walkable;
    Engine::NavMeshBuildSettings wider;
    wider.agentRadius = 0.31f;
    EXPECT_NE(NavBakeCache::KeyOf(moved, {}), key);
    EXPECT_NE(NavBakeCache::KeyOf(turned, {}), key);
    EXPECT_NE(NavBakeCache::KeyOf({boxes.begin(), boxes.begin() + 1}, {}), key);
    EXPECT_NE(NavBakeCache::KeyOf(boxes, wider), key);
    EXPECT_EQ(NavBakeCache::KeyOf(RoomWithWall(), {}), key);
}

// Cut short, one byte changed, or left empty: the file is not used and the bake runs again
// (and keeps a good file).
TEST_F(NavBakeCacheTest, ADamagedFileIsNotUsed) {
    const std::vector<NavBox> boxes = RoomWithWall();
    ASSERT_TRUE(NavMesh::Bake(boxes, "test"));
    const std::uint64_t key = NavBakeCache::KeyOf(boxes, {});
    const std::filesystem::path file = KeptFile(boxes);
    const auto size = std::filesystem::file_size(file);
    const std::function<void()> damages[] = {
        [&] { std::filesystem::resize_file(file, size / 2); },
        [&] {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(static_cast<std::streamoff>(size - 5));
            out.put('\x5a');
        },
        [&] { std::filesystem::resize_file(file, 0); },
    };
    for (const auto& damage : damages) {
        damage();
        NavBakeCache::ForgetRun();
        EXPECT_FALSE(NavBakeCache::Find(key, NavBakeCache::GameFolder()));
        ASSERT_TRUE(NavMesh::Bake(boxes, "test"));
        WayRound();
        NavBakeCache::ForgetRun();
        EXPECT_TRUE(NavBakeCache::Find(key, NavBakeCache::GameFolder())) << "a good file is kept again";
    }
}

} // namespace
