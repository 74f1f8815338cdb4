/*
 * Tests ComponentPoolFactory, which makes objects from templates, hands out a component of them
 * and takes the objects back for reuse. The fixture builds templates from JSON and wakes a pool
 * whose fields are already set. Objects move between two states, idle under the storage transform
 * and handed out under the content transform, and the tests follow them by name, parent and count.
 * Names have the form template, template index, running number, so "tpl_0_1" is the second object
 * made, from template 0. Destruction takes effect at the end of a frame, so tests that expect it
 * run one frame first.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Template.h"
#include "framework/core/ComponentPoolFactory.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Game::UI::Pool::ComponentPoolFactory;

// A component only some templates carry.
class Marker : public Engine::MonoBehaviour {};

class PoolTest : public TestSupport::EngineTest {
protected:
    // Templates refer to the component by this string, so it has to be registered before one of
    // them is instantiated.
    PoolTest() { Engine::ComponentRegistry::Register<Marker>("PoolTestMarker"); }

    // An object template with a marker component (or none).
    static Engine::Template Template(const std::string& name, bool withMarker = true) {
        nlohmann::ordered_json tree = {{"name", name}};
        // The braces build an array holding one object, {"type": "PoolTestMarker"}. Without a
        // marker the "components" key is left out altogether.
        if (withMarker) tree["components"] = nlohmann::ordered_json::array({{{"type", "PoolTestMarker"}}});
        return Engine::Template::FromJson(std::move(tree), "PoolTest/" + name);
    }
    // A pool woken with its fields already set, as a scene load does.
    Ref<ComponentPoolFactory> MakePool(std::vector<Engine::Template> templates, int count,
                                       const std::string& name = "Pool", bool withStorage = true) {
        auto object = GameObject::Create(name);
        // Must come before AddComponent. On an active object the pool would wake as soon as it is
        // added, with no templates and no count to pre-warm from.
        object->SetActive(false);
        auto pool = object->AddComponent<ComponentPoolFactory>();
        pool->templates = std::move(templates);
        pool->_count = count;
        pool->_content = Ref<Transform>(GameObject::Create("Content")->transform());
        if (withStorage) pool->_poolStorage = Ref<Transform>(GameObject::Create("Storage")->transform());
        object->SetActive(true); // wakes: pre-warms _count objects
        return pool;
    }
    // Keeps the order of the pool's idle list, which several tests compare exactly.
    static std::vector<std::string> IdleNames(const ComponentPoolFactory& pool) {
        std::vector<std::string> names;
        for (const auto& idle : pool.IdleObjects())
            names.push_back(idle.name);
        return names;
    }
};

TEST_F(PoolTest, WakingPreWarmsCountIdleObjectsNamedByTemplateIndexAndRunningNumber) {
    auto pool = MakePool({Template("tpl")}, 3);
    EXPECT_EQ(IdleNames(*pool), (std::vector<std::string>{"tpl_0_0", "tpl_0_1", "tpl_0_2"}));
    EXPECT_EQ(pool->CountInstances(), 0);
    for (const auto& idle : pool->IdleObjects()) {
        EXPECT_FALSE(idle.obj->activeSelf());
        EXPECT_TRUE(idle.obj->transform().parent() == pool->_poolStorage);
    }
}

TEST_F(PoolTest, AnIdleObjectOfTheChosenTemplateIsReusedBeforeANewOneIsMade) {
    // The pool picks among its templates at random. A fixed seed makes the 40 draws repeatable,
    // and they must include both templates for the size check below to hold.
    Engine::Random::InitState(11);
    auto pool = MakePool({Template("a"), Template("b")}, 0);
    std::set<std::string> made;
    for (int round = 0; round < 40; ++round) {
        auto marker = pool->Get<Marker>();
        ASSERT_TRUE(marker);
        made.insert(marker->gameObject().name);
        EXPECT_TRUE(marker->gameObject().activeSelf());
        EXPECT_TRUE(marker->transform().parent() == pool->_content);
        pool->Release(marker);
    }
    // One object per template at most: every later Get found an idle one of its template.
    ASSERT_EQ(made.size(), 2u);
    // The running number is shared by both templates, so the names depend on which was drawn
    // first. If it was a, the set is a_0_0 and b_1_1, otherwise b_1_0 and a_0_1.
    const bool aFirst = made.count("a_0_0") == 1;
    EXPECT_EQ(made,
              aFirst ? (std::set<std::string>{"a_0_0", "b_1_1"}) : (std::set<std::string>{"b_1_0", "a_0_1"}));
    EXPECT_EQ(pool->IdleObjects().size(), 2u);
}

TEST_F(PoolTest, ReleasingTheSameComponentTwiceRecyclesItOnce) {
    auto pool = MakePool({Template("tpl")}, 0);
    auto first = pool->Get<Marker>();
    pool->Release(first);
    // Were this release counted, the object would be idle twice and could be handed to two users.
    // The two Get calls below check that: the first returns the old object and the second has to
    // make tpl_0_1.
    pool->Release(first);
    EXPECT_EQ(pool->IdleObjects().size(), 1u);
    auto again = pool->Get<Marker>();
    auto fresh = pool->Get<Marker>();
    EXPECT_TRUE(again == first);
    EXPECT_FALSE(fresh == first);
    EXPECT_EQ(fresh->gameObject().name, "tpl_0_1");
}

TEST_F(PoolTest, ThePoolNamedControllerTakesItsSecondTemplateOnlyInTheThirdHotel) {
    struct Case {
        int buildIndex;
        const char* expected;
    };
    // The build index of the active scene decides the template for a pool with this name: 3 gives
    // the second one, 1 and 2 give the first.
    for (const Case c : {Case{3, "hotel3"}, Case{1, "hotel1"}, Case{2, "hotel1"}}) {
        auto scene = world->CreateScene("Hotel" + std::to_string(c.buildIndex), c.buildIndex);
        world->SetSceneLoaded(scene, true);
        world->SetActiveScene(scene);
        auto pool = MakePool({Template("hotel1"), Template("hotel3")}, 0, "Controller");
        // Nothing is released, so ten separate draws have to agree on the template.
        for (int i = 0; i < 10; ++i) {
            auto marker = pool->Get<Marker>();
            ASSERT_TRUE(marker);
            // Six characters cover the template name and cut off the index and number, as in
            // "hotel3" from "hotel3_1_0".
            EXPECT_EQ(marker->gameObject().name.substr(0, 6), c.expected) << c.buildIndex;
        }
    }
}

TEST_F(PoolTest, GetPlacesTheObjectAtTheGivenSiblingPosition) {
    auto pool = MakePool({Template("tpl")}, 0);
    auto first = pool->Get<Marker>();
    auto second = pool->Get<Marker>();
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1) << "plain Get: after those handed out";
    auto front = pool->Get<Marker>(0);
    // The new object takes place 0 and pushes the first one from 0 to 1.
    EXPECT_EQ(front->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
}

// Released out of order (and enough of them that the pool closes up its book of objects out):
// the idle ones come back oldest first, and those still out keep their hand-out order.
TEST_F(PoolTest, ObjectsReleasedInAnyOrderComeBackOldestFirstAndTheRestKeepTheirOrder) {
    auto pool = MakePool({Template("tpl")}, 0);
    std::vector<Ref<Marker>> out;
    for (int i = 0; i < 40; ++i)
        out.push_back(pool->Get<Marker>());
    const auto name = [](int i) { return "tpl_0_" + std::to_string(i); };
    std::vector<std::string> released;
    // Goes from 39 down and skips multiples of 4, so 30 objects are released in the order 39, 38,
    // 37, 35 and so on. The ten left out are 0, 4, 8 up to 36.
    for (int i = 39; i >= 0; --i) {
        if (i % 4 == 0) continue;
        pool->Release(out[static_cast<std::size_t>(i)]);
        released.push_back(name(i));
    }
    EXPECT_EQ(pool->CountInstances(), 10);
    EXPECT_EQ(IdleNames(*pool), released);

    // The oldest idle objects are 39, 38 and 37. Taking them raises the count from 10 to 13.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool->Get<Marker>()->gameObject().name, released[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool->CountInstances(), 13);
    // Object 0 has been out since the start. Its first release lowers the count to 12 and puts it
    // behind the 27 still idle.
    pool->Release(out[0]);
    pool->Release(out[0]);
    EXPECT_EQ(pool->CountInstances(), 12) << "a second release of one object does nothing";

    // Still idle, then the one just released, then those out in the order they went out.
    std::vector<std::string> expected(released.begin() + 3, released.end());
    expected.push_back(name(0));
    // Starts at 4 because object 0 is already idle. The nine objects 4 to 36 went out before the
    // three that were handed out again, so those three come last: 27 + 1 + 9 + 3 = 40.
    for (int i = 4; i < 40; i += 4)
        expected.push_back(name(i));
    expected.insert(expected.end(), released.begin(), released.begin() + 3);
    pool->ReleaseAllInstances();
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(IdleNames(*pool), expected);
}

TEST_F(PoolTest, AnObjectDestroyedByItsOwnerWhileHandedOutIsNeverTouchedAgain) {
    auto pool = MakePool({Template("tpl")}, 0);
    auto kept = pool->Get<Marker>();
    auto lost = pool->Get<Marker>();
    Engine::SceneObject::Destroy(&lost->gameObject());
    // The destroyed object leaves the world at the end of this frame, without the pool being told.
    RunFrames(1);
    EXPECT_EQ(pool->CountInstances(), 2) << "stays as a destroyed entry";
    pool->Release(lost); // stale: nothing
    pool->ReleaseAllInstances();
    EXPECT_EQ(pool->CountInstances(), 0);
    // ReleaseAllInstances empties the list of objects out but makes just the surviving one idle.
    EXPECT_EQ(IdleNames(*pool), (std::vector<std::string>{kept->gameObject().name}));
}

TEST_F(PoolTest, AnObjectWithoutTheComponentIsNeitherHandedOutNorIdle) {
    auto pool = MakePool({Template("bare", false)}, 0);
    // The template has no marker, so Get returns an empty reference, and the object must not stay
    // in the pool's lists where a later Get could find it.
    EXPECT_FALSE(pool->Get<Marker>());
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_TRUE(pool->IdleObjects().empty());
}

TEST_F(PoolTest, DisposeDestroysEveryIdleObject) {
    auto pool = MakePool({Template("tpl")}, 2);
    // Takes one of the two pre-warmed objects, so one is idle and one is out when Dispose runs.
    // Both are collected below and both must be gone afterwards.
    auto handedOut = pool->Get<Marker>();
    std::vector<Ref<GameObject>> objects;
    for (const auto& idle : pool->IdleObjects())
        objects.push_back(idle.obj);
    objects.push_back(Ref<GameObject>(&handedOut->gameObject()));
    pool->Dispose();
    RunFrames(1);
    EXPECT_TRUE(pool->IdleObjects().empty());
    for (const auto& object : objects)
        EXPECT_FALSE(object);
}

TEST_F(PoolTest, ARenamedObjectCannotBeRecycledAndIsDestroyed) {
    auto pool = MakePool({Template("tpl")}, 0);
    auto marker = pool->Get<Marker>();
    // Replaces the name "tpl_0_0" the pool gave it. On release the pool then destroys the object
    // and logs a warning with the new name instead of keeping it idle.
    marker->gameObject().name = "renamed";
    // Has to exist before Release, as it records what is logged during its lifetime.
    Engine::LogCapture log;
    pool->Release(marker);
    RunFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(pool->IdleObjects().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "renamed"));
}

TEST_F(PoolTest, APoolWithoutTemplatesHandsOutNothingAndSaysWhy) {
    // Starts before the pool is made, so that messages from its waking are captured as well as
    // those from Get.
    Engine::LogCapture log;
    auto pool = MakePool({}, 2);
    EXPECT_FALSE(pool->Get<Marker>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no object template"));
}

} // namespace

namespace {

TEST_F(PoolTest, APoolDescribedInASceneFileWakesWithItsFieldsSet) {
    // The template file the scene names, in a content folder of its own.
    const std::filesystem::path previousContent = Engine::Application::contentPath();
    Engine::Application::SetContentPath(dataFolder.path());
    // The scene's template name "PoolTest/coin" stands for templates/PoolTest/coin.json under the
    // content path.
    std::filesystem::create_directories(dataFolder.path() / "templates" / "PoolTest");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the scene build reads it.
    std::ofstream(dataFolder.path() / "templates" / "PoolTest" / "coin.json")
        << R"({"name": "coin", "components": [{"type": "PoolTestMarker"}]})";
    // The two transform fields name objects by id. Those ids belong to children listed further
    // down, so the references must be resolved across the whole tree.
    const nlohmann::ordered_json root = {
        {"name", "Coins"},
        {"components",
         nlohmann::ordered_json::array({{{"type", "ComponentPoolFactory"},
                                         {"fields",
                                          {{"templates", nlohmann::ordered_json::array({"PoolTest/coin"})},
                                           {"_count", 2},
                                           {"_content", {{"ref", "content"}}},
                                           {"_poolStorage", {{"ref", "storage"}}}}}}})},
        {"children", nlohmann::ordered_json::array({{{"name", "Content"}, {"id", "content"}},
                                                    {{"name", "Storage"}, {"id", "storage"}}})}};
    const auto built = Engine::SceneSerializer::Build({&root}, world->activeScene(), "pool test");
    // Activating comes after Build has filled in the fields, so the pool wakes with its template
    // and count and pre-warms two coins under Storage.
    Engine::SceneSerializer::Activate(built);
    ASSERT_EQ(built.roots.size(), 1u);
    auto pool = built.roots[0]->GetComponent<ComponentPoolFactory>();
    ASSERT_TRUE(pool);
    EXPECT_EQ(IdleNames(*pool), (std::vector<std::string>{"coin_0_0", "coin_0_1"}));
    EXPECT_EQ(pool->IdleObjects()[0].obj->transform().parent()->gameObject().name, "Storage");
    EXPECT_TRUE(pool->Get<Marker>());
    Engine::Application::SetContentPath(previousContent);
}

} // namespace
