// The navigation mesh of a level scene: baked from its boxes as it loads, gone with it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavMesh;
using Engine::SceneManager;

// A global, because the scene loader creates the probe from JSON and the test holds no reference
// to it.
bool g_meshWhenAwake = false;

// Notes whether the mesh was there when the scene's objects woke.
class MeshProbe : public Engine::MonoBehaviour {
public:
    // Stores what it saw instead of asserting, since the start scene has no probe and the test
    // decides when the answer counts.
    void Awake() override { g_meshWhenAwake = NavMesh::Current() != nullptr; }
};

void Write(const std::filesystem::path& file, const std::string& text) {
    // The folders must exist first, as a file stream does not create them. The temporary stream
    // closes at the end of its statement, so the text is on disk when Write returns.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A floor (layer 8) split by a wall (layer 9); a second floor on an object the file builds
// inactive, a trigger floor and a floor on another layer, none of which count.
const char* const kHotel = R"({"name": "Hotel1", "roots": [
  {"name": "Level", "components": [{"type": "MeshProbe"}], "children": [
    {"name": "Floor", "layer": 8, "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
    {"name": "Wall", "layer": 9, "transform": {"position": [0, 1, -2]},
     "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 16]}}]},
    {"name": "Hidden", "layer": 8, "active": false, "transform": {"position": [40, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
    {"name": "Pad", "layer": 8, "transform": {"position": [-40, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10], "isTrigger": true}}]},
    {"name": "Carpet", "layer": 0, "transform": {"position": [0, -0.5, 40]},
     "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]}]}]})";

// Lays out a small content folder with three scenes and points the whole process at it for the
// length of one test.
class NavSceneTest : public TestSupport::EngineTest {
protected:
    // The old path is read before the body replaces it, so the destructor can put it back.
    NavSceneTest() : previousContent_(Engine::Application::contentPath()) {
        Engine::WorldComponents::Register();
        // Scene files name components by text, so the probe must be registered under that name
        // before Hotel1 is loaded.
        Engine::ComponentRegistry::Register<MeshProbe>("MeshProbe");
        content_ = dataFolder.path() / "content";
        // The place in this list is the index LoadScene takes: 0 is Start, 1 is Hotel1 and 2 is
        // Hotel2.
        Write(content_ / "scenes" / "build.json", R"({"scenes": ["Start", "Hotel1", "Hotel2"]})");
        Write(content_ / "scenes" / "Start.json", R"({"name": "Start", "roots": [{"name": "Ui"}]})");
        Write(content_ / "scenes" / "Hotel1.json", kHotel);
        Write(content_ / "scenes" / "Hotel2.json", R"({"name": "Hotel2", "roots": [{"name": "Empty"}]})");
        Engine::Application::SetContentPath(content_);
        // Comes after the new content path is set, so that the list is read from the files just
        // written.
        SceneManager::ReloadBuildList();
        g_meshWhenAwake = false;
    }
    ~NavSceneTest() override {
        NavMesh::Clear();
        Engine::Application::SetContentPath(previousContent_);
        // The list is read again once the old path is back; otherwise later tests would still see
        // these three scenes.
        SceneManager::ReloadBuildList();
    }

    static bool OnMesh(Engine::Vector3 point) {
        Engine::NavMeshHit hit;
        // The reach of 0.5 is short on purpose. The wall's faces are exactly 0.5 from its middle
        // and the mesh keeps further off, so a point inside the wall finds nothing.
        return NavMesh::SamplePosition(point, hit, 0.5f, NavMesh::AllAreas);
    }

    std::filesystem::path previousContent_;
    std::filesystem::path content_;
};

TEST_F(NavSceneTest, ALevelSceneBakesItsBoxesBeforeItsObjectsWake) {
    Engine::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(NavMesh::Current(), nullptr) << "the start scene has no walking surface";
    // Additive keeps the start scene open, so the level's mesh has to appear next to a scene that
    // has none.
    ASSERT_TRUE(SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive));
    EXPECT_TRUE(g_meshWhenAwake);
    ASSERT_NE(NavMesh::Current(), nullptr);
    // The two boxes are Floor and Wall; the inactive, trigger and other-layer boxes are left out
    // of the count.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "navigation mesh of scene Hotel1 baked: 2 boxes"));
    EXPECT_TRUE(OnMesh({-5, 0, 0}));
    EXPECT_FALSE(OnMesh({0, 0, 0})) << "the wall";
    EXPECT_FALSE(OnMesh({40, 0, 0})) << "a floor built inactive";
    EXPECT_FALSE(OnMesh({-40, 0, 0})) << "a trigger";
    EXPECT_FALSE(OnMesh({0, 0, 40})) << "a box on another layer";
    Engine::NavMeshPath path;
    // The wall ends at z = 6 and the floor at z = 10, so there is a way round it.
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));

    ASSERT_TRUE(SceneManager::LoadScene(0)); // single mode closes the hotel
    EXPECT_EQ(NavMesh::Current(), nullptr);
}

TEST_F(NavSceneTest, ALevelWithoutBoxesIsLoggedAndPlayGoesOn) {
    Engine::LogCapture log;
    // Loading succeeds even though no mesh could be made: a failed bake is logged and does not
    // stop the scene.
    ASSERT_TRUE(SceneManager::LoadScene(2));
    EXPECT_EQ(NavMesh::Current(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "navigation mesh of scene Hotel2 not baked"));
}

} // namespace
