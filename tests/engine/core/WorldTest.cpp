// Objects, handles, finds and the frame loop's error handling.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::SceneObject;

// Counts its callbacks. The count goes up before the throw, so a failing Update is still counted.
class Counter : public Engine::MonoBehaviour {
public:
    int updates = 0;
    int fixedUpdates = 0;
    bool throwInUpdate = false;
    void Update() override {
        ++updates;
        if (throwInUpdate) throw std::runtime_error("broken counter");
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

// Has no callbacks; it exists to be searched for by type.
class Marker : public Engine::MonoBehaviour {};

using World = TestSupport::EngineTest;

TEST_F(World, StaleRefReadsNullAfterDestroyAtEndOfFrame) {
    Ref<GameObject> object = GameObject::Create("doomed");
    Ref<Counter> counter = object->AddComponent<Counter>();
    Ref<Engine::Transform> transform(&object->transform());
    SceneObject::Destroy(object);
    EXPECT_TRUE(object) << "Destroy waits for the end of the frame";
    world->RunFrame(TestSupport::kFrameStep);
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(transform);
    // Going through a stale handle throws instead of reaching whatever now lies in the slot.
    EXPECT_THROW(counter->updates++, Engine::MissingReferenceError);
    // The slot is reused by a new object; the old handle must not see it.
    Ref<GameObject> next = GameObject::Create("next");
    EXPECT_FALSE(object);
    EXPECT_NE(object, next);
}

TEST_F(World, StaleRefReadsNullAtOnceAfterDestroyImmediate) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    Ref<Counter> component = child->AddComponent<Counter>();
    // Destroying a component leaves its object alive, whereas destroying the parent object below
    // takes the child with it.
    SceneObject::DestroyImmediate(component);
    EXPECT_FALSE(component);
    EXPECT_TRUE(child);
    SceneObject::DestroyImmediate(parent);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(world->activeScene().rootCount(), 0);
    // Runs a frame over the emptied scene, which must not reach for the destroyed component.
    world->RunFrame(TestSupport::kFrameStep);
}

TEST_F(World, ExceptionInUpdateIsLoggedAndTheNextFrameRuns) {
    Engine::LogCapture log;
    // Created first so that it updates before the healthy one. In the other order the healthy
    // counter would reach 2 even if a throw ended the whole update pass.
    Ref<Counter> broken = GameObject::Create("broken")->AddComponent<Counter>();
    Ref<Counter> healthy = GameObject::Create("healthy")->AddComponent<Counter>();
    broken->throwInUpdate = true;
    RunFrames(2);
    EXPECT_EQ(broken->updates, 2);
    EXPECT_EQ(healthy->updates, 2) << "a throwing behaviour must not starve the ones after it";
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "broken counter"));
    // The log entry names the object as well as the error text, so the failing behaviour can be
    // found.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "'broken'"));
}

TEST_F(World, DereferencingADestroyedObjectInUpdateIsLoggedNotFatal) {
    Engine::LogCapture log;
    Ref<GameObject> gone = GameObject::Create("gone");
    SceneObject::DestroyImmediate(gone);
    struct UsesGone : Engine::MonoBehaviour {
        Ref<GameObject> target;
        // The write goes through a stale handle, which throws; the frame loop catches and logs it
        // as it does any other exception from Update.
        void Update() override { target->name = "x"; }
    };
    // The target is set after AddComponent returns but before the first frame, so Update already
    // sees it.
    GameObject::Create("user")->AddComponent<UsesGone>()->target = gone;
    RunFrames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "destroyed"));
}

TEST_F(World, FixedStepsCatchUpOnTheFixedClock) {
    Ref<Counter> counter = GameObject::Create("c")->AddComponent<Counter>();
    RunFrames(60); // one second at 60 fps, fixed step 0.02 s
    EXPECT_EQ(counter->fixedUpdates, 50);
    EXPECT_EQ(Engine::Time::frameCount, 60);
    EXPECT_NEAR(Engine::Time::time, 1.0f, 1e-4f);
    EXPECT_EQ(Engine::Clock::TickCountMs(), 1000);
    // Halves game time but not real time: 60 more frames add 0.5 s to time and 1 s to
    // unscaledTime. The fixed clock follows game time, so 0.5 / 0.02 adds 25 steps to the first
    // 50.
    Engine::Time::timeScale = 0.5f;
    RunFrames(60);
    EXPECT_EQ(counter->fixedUpdates, 75);
    EXPECT_NEAR(Engine::Time::time, 1.5f, 1e-4f);
    EXPECT_NEAR(Engine::Time::unscaledTime, 2.0f, 1e-4f);
}

TEST_F(World, FindsBySceneOrderThenCreationOrderAndSkipsInactive) {
    Ref<GameObject> first = GameObject::Create("same");
    first->AddComponent<Marker>();
    Ref<GameObject> second = GameObject::Create("same");
    second->AddComponent<Marker>();
    first->SetActive(false);
    // The first object was made earlier but is inactive, so the second is found. Passing true
    // further down lets inactive objects count, and creation order then picks the first.
    EXPECT_EQ(GameObject::Find("same"), second);
    EXPECT_EQ(SceneObject::FindObjectOfType<Marker>()->gameObject().name, "same");
    EXPECT_EQ(&SceneObject::FindObjectOfType<Marker>()->gameObject(), second.Get());
    EXPECT_EQ(&SceneObject::FindObjectOfType<Marker>(true)->gameObject(), first.Get());

    // An earlier scene wins over creation order.
    const Engine::Scene later = world->CreateScene("later");
    world->SetSceneLoaded(later, true);
    // Made before the object in the first scene on purpose, so that creation order alone would
    // give the wrong answer.
    Ref<GameObject> inLater = world->CreateGameObject("late", later, true);
    inLater->AddComponent<Counter>();
    Ref<GameObject> inFirst = GameObject::Create("early");
    inFirst->AddComponent<Counter>();
    EXPECT_EQ(&SceneObject::FindObjectOfType<Counter>()->gameObject(), inFirst.Get());
    EXPECT_EQ(SceneObject::FindObjectsOfType<Counter>().size(), 2u);

    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&inFirst->transform());
    // A slash walks from an object to its child by name; a path whose last part does not exist
    // gives an empty handle.
    EXPECT_EQ(GameObject::Find("early/child"), child);
    EXPECT_FALSE(GameObject::Find("early/nobody"));
}

TEST_F(World, DontDestroyOnLoadMovesTheRootToTheKeptScene) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    SceneObject::DontDestroyOnLoad(root);
    EXPECT_EQ(root->scene(), world->dontDestroyOnLoadScene());
    // The child is not passed to the call but moves along with its root.
    EXPECT_EQ(child->scene(), world->dontDestroyOnLoadScene());
    const Engine::Scene old = world->activeScene();
    const Engine::Scene next = world->CreateScene("next");
    world->SetSceneLoaded(next, true);
    // Another scene is made active before the old one is closed. The objects survive because they
    // no longer belong to the scene being closed.
    world->SetActiveScene(next);
    world->CloseScene(old);
    EXPECT_TRUE(root);
    EXPECT_TRUE(child);
}

class OrderedUpdate : public Engine::MonoBehaviour {
public:
    // Must be set before the first Update, which uses it without a check. AddComponent returns
    // before any frame runs, so setting it right after the call is early enough.
    std::vector<std::string>* order = nullptr;
    void Update() override { order->push_back(gameObject().name); }
};

TEST_F(World, UpdatesRunInSceneOrderThenCreationOrderWhateverTheStartOrder) {
    std::vector<std::string> order;
    const Engine::Scene later = world->CreateScene("later");
    world->SetSceneLoaded(later, true);
    Ref<GameObject> old = GameObject::Create("old");
    // Keeps this object from starting in the first frame, although it was created before the
    // others.
    old->SetActive(false);
    old->AddComponent<OrderedUpdate>()->order = &order;
    world->CreateGameObject("later", later, true)->AddComponent<OrderedUpdate>()->order = &order;
    GameObject::Create("new")->AddComponent<OrderedUpdate>()->order = &order;
    RunFrames(1);
    old->SetActive(true); // created first, started last
    // Drops the entries of the first frame, in which the oldest object was still inactive, so the
    // comparison covers two full frames.
    order.clear();
    RunFrames(2);
    EXPECT_EQ(order, std::vector<std::string>({"old", "new", "later", "old", "new", "later"}));
}

TEST_F(World, DisabledBehaviourWithUpdateCostsNoUpdateAndResumesWhenEnabled) {
    Ref<Counter> counter = GameObject::Create("c")->AddComponent<Counter>();
    RunFrames(1);
    // The three frames run while disabled add nothing, so one frame before and one after give a
    // total of 2.
    counter->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(counter->updates, 1);
    counter->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(World, MainThreadQueueDrainsOncePerFrameAndSurvivesAThrowingItem) {
    Engine::LogCapture log;
    int ran = 0;
    // Posted first, so the item behind it shows that the drain goes on after a throw.
    Engine::MainThreadQueue::Post([] { throw std::runtime_error("bad completion"); });
    Engine::MainThreadQueue::Post([&] {
        ++ran;
        // The inner item waits for the next frame, so ran is 1 after the first and 2 after the
        // second. Without that rule, an item that posts itself again would keep a single drain
        // going for ever.
        Engine::MainThreadQueue::Post([&] { ++ran; }); // posted while draining: next frame
    });
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    RunFrames(1);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "bad completion"));
}

TEST_F(World, DestroyWithDelayWaitsForScaledGameTime) {
    Ref<GameObject> object = GameObject::Create("later");
    SceneObject::Destroy(object, 0.5f);
    EXPECT_TRUE(RunUntil(40, [&] { return !object; }));
    // Half a second is 30 frames at 60 fps. The tolerance of 0.02 leaves room for one frame of
    // about 0.0167 s.
    EXPECT_NEAR(Engine::Time::time, 0.5f, 0.02f);
}

// Notes each application event as a word, in order of arrival, with both values of the pause and
// focus flags told apart.
class AppEvents : public Engine::MonoBehaviour {
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(World, ApplicationEventsReachOnlyActiveEnabledBehaviours) {
    Ref<AppEvents> active = GameObject::Create("active")->AddComponent<AppEvents>();
    Ref<AppEvents> disabled = GameObject::Create("disabled")->AddComponent<AppEvents>();
    Ref<GameObject> hidden = GameObject::Create("hidden");
    Ref<AppEvents> inactive = hidden->AddComponent<AppEvents>();
    // The two ways of being switched off are tested apart: here the component itself is disabled,
    // and on the next line its object is inactive while the component stays enabled.
    disabled->SetEnabled(false);
    hidden->SetActive(false);
    world->SendApplicationPause(true);
    world->SendApplicationFocus(false);
    world->SendApplicationQuit();
    EXPECT_EQ(active->seen, std::vector<std::string>({"pause", "blur", "quit"}));
    EXPECT_TRUE(disabled->seen.empty());
    EXPECT_TRUE(inactive->seen.empty());
}

TEST_F(World, ComponentSearchesSkipInactiveObjectsUnlessAsked) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> hidden = GameObject::Create("hidden");
    Ref<GameObject> leaf = GameObject::Create("leaf");
    hidden->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&hidden->transform());
    Ref<Marker> deep = leaf->AddComponent<Marker>();
    // The leaf's own flag stays on, but it is now inactive through its parent, and so is the
    // marker it carries.
    hidden->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Marker>());
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deep);
    EXPECT_EQ(leaf->GetComponentsInChildren<Marker>(true).size(), 1u);
    Ref<Marker> top = root->AddComponent<Marker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), deep) << "the object itself comes first";
    // The leaf is inactive through its parent, so its own marker and the hidden object are skipped
    // and the search ends at the active root.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), top) << "inactive objects are passed over";
    // Looks at the object itself and not below it, so the marker on the leaf is not counted.
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
}

TEST_F(World, DontDestroyOnLoadOfAChildKeepsItsRoot) {
    Engine::LogCapture log;
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    // A child cannot be kept without its root, so the whole tree moves to the kept scene and a
    // warning tells the caller.
    SceneObject::DontDestroyOnLoad(child);
    EXPECT_EQ(root->scene(), world->dontDestroyOnLoadScene());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not a root"));
}

} // namespace
