// Loading and unloading scenes by build index.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::SceneManager;

// Points at the running fixture's event list. Greeter objects are created by the scene loader from
// a type name, so they cannot be handed the list directly.
std::vector<std::string>* g_events = nullptr;

// Records its lifecycle calls as "object.call", for example "Lobby.Awake", which lets a test
// compare the exact order as a list of strings.
class Greeter : public Engine::MonoBehaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) const {
        // The pointer is null outside a fixture's lifetime and during its teardown; calls made
        // then are dropped.
        if (g_events != nullptr) g_events->push_back(gameObject().name + "." + what);
    }
};

// Creates the parent folders first, since opening a stream does not. The file is closed on return,
// so it can be loaded straight away.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds a small content folder with two scenes, makes it the content path, and gathers component
// calls and scene-loaded notices in one list, so their relative order can be checked.
class Scenes : public TestSupport::EngineTest {
protected:
    Scenes() : previousContent_(Engine::Application::contentPath()) {
        Engine::ComponentRegistry::Register<Greeter>("Greeter");
        const std::filesystem::path content = dataFolder.path() / "content";
        // The position in this list is the build index: Start is 0 and Hotel1 is 1.
        Write(content / "scenes" / "build.json", R"({"scenes": ["Start", "Hotel1"]})");
        Write(content / "scenes" / "Start.json",
              R"({"name": "Start", "roots": [{"name": "Ui", "components": [{"type": "Greeter"}]}]})");
        // Of the three objects, Lobby alone has a Greeter, so Yard and Desk add nothing to the
        // events.
        Write(content / "scenes" / "Hotel1.json", R"({"name": "Hotel1", "roots": [
                {"name": "Lobby", "components": [{"type": "Greeter"}], "children": [{"name": "Desk"}]},
                {"name": "Yard"}]})");
        Engine::Application::SetContentPath(content);
        g_events = &events;
        // Kept in a member, so the function stays alive for as long as the event may call it; the
        // destructor clears the event first.
        subscription_ = [this](Engine::Scene scene, LoadSceneMode) {
            events.push_back("loaded " + scene.name());
        };
        SceneManager::sceneLoaded.Add(
            Engine::Delegate<void(Engine::Scene, LoadSceneMode)>(this, subscription_));
    }
    // The order matters: the listener and the event pointer go first, so whatever the objects
    // report while the world is destroyed is no longer recorded. The content path is put back
    // last, once the world is gone.
    ~Scenes() override {
        SceneManager::sceneLoaded.Clear();
        g_events = nullptr;
        world.reset();
        Engine::Application::SetContentPath(previousContent_);
    }

    std::vector<std::string> events;

private:
    std::filesystem::path previousContent_;
    std::function<void(Engine::Scene, LoadSceneMode)> subscription_;
};

TEST_F(Scenes, BuildListGivesIndicesAndTheStartSceneLoads) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::ScenePathByBuildIndex(1), "scenes/Hotel1.json");
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the untitled scene is replaced";
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

// A developer scene is built but outside the numbering the game counts hotels by: loaded by
// name only, it never moves or adds to the numbered scenes.
TEST_F(Scenes, ADeveloperSceneLoadsByNameOnlyAndIsNotCounted) {
    const std::filesystem::path scenes = Engine::Application::contentPath() / "scenes";
    // The developer list has one usable name, one that climbs out of the folder, and a number in
    // place of a name.
    Write(scenes / "build.json", R"({"scenes": ["Start", "Hotel1"], "developer": ["Bench", "../Up", 3]})");
    Write(scenes / "Bench.json", R"({"name": "Bench", "roots": [{"name": "Tools", "components": [{"type": "Greeter"}]}]})");
    // The constructor wrote a list without developer scenes, so the changed file has to be read
    // again.
    SceneManager::ReloadBuildList();
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    // Index 2 would be the next free number; the empty path shows that Bench did not take it.
    EXPECT_EQ(SceneManager::ScenePathByBuildIndex(2), "");
    EXPECT_TRUE(SceneManager::IsDeveloperScene("Bench"));
    EXPECT_FALSE(SceneManager::IsDeveloperScene("Hotel1"));

    ASSERT_TRUE(SceneManager::LoadScene("Bench"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Bench");
    // -1 marks a loaded scene that has no place in the numbering.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_TRUE(GameObject::Find("Tools"));

    std::shared_ptr<Engine::AsyncOperation> hotel = SceneManager::LoadSceneAsync("Hotel1", LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil(10, [&] { return hotel->isDone(); }));
    EXPECT_TRUE(hotel->succeeded());
    // Loaded by name and after Bench, Hotel1 still reports the index from the list, not its load
    // order.
    EXPECT_EQ(SceneManager::GetSceneByName("Hotel1").buildIndex(), 1);

    Engine::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("../Up")) << "a bad name in the list is never a file name";
    // An unknown name still returns an operation object rather than null, and it reports failure
    // without any frame being run.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Missing")->succeeded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no scene named \"Missing\""));
}

TEST_F(Scenes, AdditiveLoadCompletesOverLaterFramesAndNotifiesBeforeStart) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // Lets the start scene's own Start call happen now, so it cannot slip in among the events
    // recorded after the clear.
    RunFrames(1);
    events.clear();
    std::shared_ptr<Engine::AsyncOperation> load = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    // No frame has run since the request, so neither the operation nor its objects may be there
    // yet.
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(GameObject::Find("Lobby"));
    ASSERT_TRUE(RunUntil(10, [&] { return load->isDone(); }));
    EXPECT_TRUE(load->succeeded());
    // Listeners are told after Awake and OnEnable but before Start, so they can still prepare the
    // new objects. Start follows in the next frame, as checked below.
    EXPECT_EQ(events, std::vector<std::string>({"Lobby.Awake", "Lobby.OnEnable", "loaded Hotel1"}));
    RunFrames(1);
    EXPECT_EQ(events.back(), "Lobby.Start");

    const Engine::Scene hotel = SceneManager::GetSceneByBuildIndex(1);
    ASSERT_TRUE(hotel.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0) << "additive loads leave the active scene";
    std::vector<std::string> roots;
    for (const Ref<GameObject>& root : hotel.GetRootGameObjects())
        roots.push_back(root->name);
    // Roots come in file order, and Desk is absent because it is a child of Lobby.
    EXPECT_EQ(roots, std::vector<std::string>({"Lobby", "Yard"}));
    EXPECT_TRUE(GameObject::Find("Lobby/Desk"));

    events.clear();
    std::shared_ptr<Engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync(1);
    ASSERT_TRUE(RunUntil(10, [&] { return unload->isDone(); }));
    EXPECT_TRUE(unload->succeeded());
    EXPECT_EQ(events, std::vector<std::string>({"Lobby.OnDestroy"}));
    EXPECT_FALSE(GameObject::Find("Lobby"));
    // The handle was taken before the unload; it must turn invalid rather than go on naming a
    // scene that is gone.
    EXPECT_FALSE(hotel.IsValid());
    EXPECT_TRUE(GameObject::Find("Ui"));
}

TEST_F(Scenes, ActivationWaitsWhileItIsNotAllowed) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    std::shared_ptr<Engine::AsyncOperation> load = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    // Set before the first frame after the request, so the load has no chance to activate.
    load->allowSceneActivation = false;
    RunFrames(5);
    EXPECT_FALSE(load->isDone());
    // Progress rests at 0.9 while activation is held back, so code waiting for 1.0 would not get
    // there until it is allowed.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(GameObject::Find("Lobby")) << "held back objects stay inactive";
    load->allowSceneActivation = true;
    EXPECT_TRUE(RunUntil(3, [&] { return load->isDone(); }));
    EXPECT_TRUE(GameObject::Find("Lobby"));
}

TEST_F(Scenes, SingleLoadOfTheStartSceneKeepsOnlyObjectsMarkedToSurvive) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // A second scene is added so that the single load has to clear two scenes, not just the one it
    // reloads.
    ASSERT_TRUE(SceneManager::LoadScene(1, LoadSceneMode::Additive));
    Ref<GameObject> kept = GameObject::Create("Services");
    // Takes the object out of the reach of scene changes; it is made by the test and belongs to
    // neither scene file.
    Engine::SceneObject::DontDestroyOnLoad(kept);
    Ref<GameObject> lobby = GameObject::Find("Lobby");
    // Both references are taken before the load, because afterwards a search for "Ui" finds the
    // new object.
    Ref<GameObject> oldUi = GameObject::Find("Ui");

    std::shared_ptr<Engine::AsyncOperation> load = SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil(10, [&] { return load->isDone(); }));
    // A reference to a destroyed object tests as false, so the old handles can be checked after
    // the load.
    EXPECT_FALSE(lobby);
    EXPECT_FALSE(oldUi);
    EXPECT_TRUE(kept);
    // The surviving object does not keep an extra scene in the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    Ref<GameObject> newUi = GameObject::Find("Ui");
    EXPECT_TRUE(newUi);
    // Loading the scene that is already open builds it afresh instead of keeping its old objects.
    EXPECT_NE(newUi, oldUi);
}

TEST_F(Scenes, BadRequestsFailClearly) {
    Engine::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // The list has indices 0 and 1, so 7 is out of range, as is 5 below.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    std::shared_ptr<Engine::AsyncOperation> missing =
        SceneManager::LoadSceneAsync(5, LoadSceneMode::Additive);
    // A bad index must still let the operation finish, or code waiting for it would wait for ever.
    ASSERT_TRUE(RunUntil(5, [&] { return missing->isDone(); }));
    EXPECT_FALSE(missing->succeeded());
    std::shared_ptr<Engine::AsyncOperation> last = SceneManager::UnloadSceneAsync(0);
    // Refused at once, without running a frame: one scene has to remain loaded, and Start is the
    // only one here.
    EXPECT_TRUE(last->isDone());
    EXPECT_FALSE(last->succeeded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "last loaded scene"));
    EXPECT_TRUE(GameObject::Find("Ui"));
}

} // namespace
