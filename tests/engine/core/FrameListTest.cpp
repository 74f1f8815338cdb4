// The per-frame lists: what a callback may do to the behaviours after it in the same walk, which
// override each call reaches, and behaviours made again in the memory of destroyed ones.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::MonoBehaviour;
using Engine::Ref;
using Engine::SceneObject;

// Where Record writes, or null while nothing is being recorded. Tests point it at a local vector
// for the frames of interest and set it back to null before that vector goes out of scope.
std::vector<std::string>* g_calls = nullptr;

void Record(const std::string& line) {
    if (g_calls != nullptr) g_calls->push_back(line);
}

// Records its Update and LateUpdate; `onUpdate` lets a case act on the others from inside the walk.
class Walker : public MonoBehaviour {
public:
    // Called after the Update line is recorded, so a walker that disables or destroys itself here
    // still shows that Update in the list.
    std::function<void(Walker&)> onUpdate;
    void Update() override {
        Record(gameObject().name + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record(gameObject().name + ".LateUpdate"); }
};

struct Walkers {
    Ref<Walker> a, b, c;
};

// One row: `before` puts the walkers into a starting state, `arrange` then installs the callbacks,
// and `expected` is what the next frame must record, Updates and LateUpdates together.
struct MidWalkCase {
    const char* name;
    std::function<void(Walkers&)> before; // after the first frame, before the recorded one
    std::function<void(Walkers&)> arrange;
    std::vector<std::string> expected;
};

void PrintTo(const MidWalkCase& row, std::ostream* out) {
    *out << row.name;
}

// The whole Update walk comes before the LateUpdate walk, each in creation order.
const std::vector<std::string> kAllOfThem = {"a.Update",     "b.Update",     "c.Update",
                                             "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"};
const std::vector<std::string> kWithoutB = {"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"};

// The rows turn on where the changed walker stands in the walk. A change to b made by a takes
// effect in the same frame, because b is still ahead; a change made by c comes too late for b's
// Update but in time for its LateUpdate. The callbacks capture `w` by reference, which refers to
// RecordedFrame's local and so stays valid through the recorded frame.
const MidWalkCase kMidWalkCases[] = {
    {"DisabledByAnEarlierUpdate", nullptr,
     [](Walkers& w) { w.a->onUpdate = [&w](Walker&) { w.b->SetEnabled(false); }; }, kWithoutB},
    {"EnabledByAnEarlierUpdate", [](Walkers& w) { w.b->SetEnabled(false); },
     [](Walkers& w) { w.a->onUpdate = [&w](Walker&) { w.b->SetEnabled(true); }; }, kAllOfThem},
    {"DestroyedAtOnceByAnEarlierUpdate", nullptr,
     [](Walkers& w) { w.a->onUpdate = [&w](Walker&) { SceneObject::DestroyImmediate(w.b->gameObject()); }; },
     kWithoutB},
    {"ObjectDeactivatedByAnEarlierUpdate", nullptr,
     [](Walkers& w) { w.a->onUpdate = [&w](Walker&) { w.b->gameObject().SetActive(false); }; }, kWithoutB},
    {"DestroyedAtEndOfFrameKeepsItsCallsThatFrame", nullptr,
     [](Walkers& w) { w.a->onUpdate = [&w](Walker&) { SceneObject::Destroy(w.b->gameObject()); }; },
     kAllOfThem},
    {"DisablingItselfSkipsItsOwnLateUpdate",
     nullptr,
     [](Walkers& w) { w.b->onUpdate = [](Walker& self) { self.SetEnabled(false); }; },
     {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
    {"DisabledByAnEarlierAndEnabledByALaterUpdateGetsItsLateUpdate",
     nullptr,
     [](Walkers& w) {
         // a switches b off before its turn, so b.Update is missing. c switches it on once the
         // Update walk has passed it, and the LateUpdate walk then finds it enabled.
         w.a->onUpdate = [&w](Walker&) { w.b->SetEnabled(false); };
         w.c->onUpdate = [&w](Walker&) { w.b->SetEnabled(true); };
     },
     {"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
    {"DisabledByALaterUpdateAfterItsOwn",
     nullptr,
     [](Walkers& w) { w.c->onUpdate = [&w](Walker&) { w.a->SetEnabled(false); }; },
     {"a.Update", "b.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}},
};

class FrameListMidWalk : public TestSupport::EngineTest, public ::testing::WithParamInterface<MidWalkCase> {
protected:
    // Three walkers, the middle one of type B: the calls of the frame after the case's changes.
    template <class B> std::vector<std::string> RecordedFrame(const MidWalkCase& row) {
        // Braced initialisers are evaluated left to right, so the walkers are created in the order
        // a, b, c, which the expected lists rely on.
        Walkers w{GameObject::Create("a")->AddComponent<Walker>(), GameObject::Create("b")->AddComponent<B>(),
                  GameObject::Create("c")->AddComponent<Walker>()};
        // Lets the walkers go through one frame first. Nothing is recorded, since g_calls is still
        // null.
        RunFrames(1);
        if (row.before) row.before(w);
        row.arrange(w);
        std::vector<std::string> calls;
        g_calls = &calls;
        RunFrames(1);
        g_calls = nullptr;
        return calls;
    }
};

// A walker of another type: the walk hands on from type to type, and every case comes out the same.
class Strider : public Walker {};

TEST_P(FrameListMidWalk, EachBehaviourIsCalledAsItStandsWhenTheWalkReachesIt) {
    EXPECT_EQ(RecordedFrame<Walker>(GetParam()), GetParam().expected);
}

// b becomes a Strider between two Walkers. It inherits both calls unchanged, so the same expected
// lists apply.
TEST_P(FrameListMidWalk, TheSameHoldsWhenTheBehavioursAreOfMixedTypes) {
    EXPECT_EQ(RecordedFrame<Strider>(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameListMidWalk, ::testing::ValuesIn(kMidWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FrameList = TestSupport::EngineTest;

TEST_F(FrameList, ABehaviourDestroyedAtOnceInsideItsOwnUpdateThatThrowsIsLoggedUnderItsName) {
    Engine::LogCapture log;
    Ref<Walker> doomed = GameObject::Create("doomed")->AddComponent<Walker>();
    Ref<Walker> after = GameObject::Create("after")->AddComponent<Walker>();
    RunFrames(1);
    // Destroys its own object and then throws, so the error is reported when the behaviour is
    // already gone. The log line must still name 'doomed'.
    doomed->onUpdate = [](Walker& self) {
        SceneObject::DestroyImmediate(self.gameObject());
        throw std::runtime_error("gone mid-call");
    };
    std::vector<std::string> calls;
    g_calls = &calls;
    RunFrames(2);
    g_calls = nullptr;
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "Update on 'doomed': gone mid-call"));
    // The first recorded frame has doomed.Update but no LateUpdate for it, and the walk goes on to
    // `after`. The second frame holds `after` alone.
    EXPECT_EQ(calls, std::vector<std::string>({"doomed.Update", "after.Update", "after.LateUpdate",
                                               "after.Update", "after.LateUpdate"}));
}

// Made again in the memory the destroyed ones left, new behaviours still run after the older ones,
// in the order they were made, and the old handles stay null.
TEST_F(FrameList, BehavioursMadeAfterOthersWereDestroyedRunAfterTheSurvivorsInCreationOrder) {
    std::vector<Ref<Walker>> first;
    for (const char* name : {"w0", "w1", "w2", "w3", "w4", "w5"})
        first.push_back(GameObject::Create(name)->AddComponent<Walker>());
    RunFrames(1);
    for (int i : {4, 0, 2})
        SceneObject::Destroy(first[static_cast<std::size_t>(i)]->gameObject());
    // Destroy only takes effect at the end of a frame, so this frame has to run before the new
    // walkers are made.
    RunFrames(1);
    std::vector<Ref<Walker>> again;
    // Four are made after three were destroyed, and those went in the order 4, 0, 2. Calls ordered
    // by memory slot instead of by creation could therefore come out differently from the list
    // below.
    for (const char* name : {"n0", "n1", "n2", "n3"})
        again.push_back(GameObject::Create(name)->AddComponent<Walker>());
    std::vector<std::string> calls;
    g_calls = &calls;
    RunFrames(1);
    g_calls = nullptr;
    EXPECT_EQ(calls, std::vector<std::string>({"w1.Update", "w3.Update", "w5.Update", "n0.Update",
                                               "n1.Update", "n2.Update", "n3.Update", "w1.LateUpdate",
                                               "w3.LateUpdate", "w5.LateUpdate", "n0.LateUpdate",
                                               "n1.LateUpdate", "n2.LateUpdate", "n3.LateUpdate"}));
    // The old handles must read as null even where a new walker now sits at the same address.
    for (int i : {0, 2, 4})
        EXPECT_FALSE(first[static_cast<std::size_t>(i)]);
    for (const Ref<Walker>& walker : again)
        EXPECT_TRUE(walker);
}

// Which override a frame call reaches: the object's own type decides, however the class declares it.
class InheritsUpdate : public Walker {};

// Does not call Walker::Update, so its Update gives a single fixed line. LateUpdate is still
// inherited and uses the object's name, which is why the test names that object "again".
class OverridesAgain : public Walker {
public:
    void Update() override { Record("again.Update"); }
};

// Access is checked against the static type at the call, so a private override is still reached
// through the base class.
class KeepsUpdatePrivate : public MonoBehaviour {
    void Update() override { Record("private.Update"); }
};

// Records "misaligned" if the object was not placed on a 64-byte boundary, so an allocation that
// ignores the type's alignment fails the test.
struct alignas(64) WideWalker : public MonoBehaviour {
    void Update() override {
        Record(reinterpret_cast<std::uintptr_t>(this) % 64 == 0 ? "wide.Update" : "misaligned");
    }
};

TEST_F(FrameList, EachCallReachesTheOverrideOfTheObjectsOwnType) {
    GameObject::Create("inherits")->AddComponent<InheritsUpdate>();
    GameObject::Create("again")->AddComponent<OverridesAgain>();
    GameObject::Create("private")->AddComponent<KeepsUpdatePrivate>();
    GameObject::Create("wide")->AddComponent<WideWalker>();
    std::vector<std::string> calls;
    g_calls = &calls;
    RunFrames(1);
    g_calls = nullptr;
    // Only the first two types get a LateUpdate from Walker; the other two derive straight from
    // MonoBehaviour and record nothing there.
    EXPECT_EQ(calls, std::vector<std::string>({"inherits.Update", "again.Update", "private.Update",
                                               "wide.Update", "inherits.LateUpdate", "again.LateUpdate"}));
}

class RegisteredWalker : public Walker {};

TEST_F(FrameList, ACopyBuiltThroughTheRegistryIsCalledOncePerFrame) {
    Engine::ComponentRegistry::Register<RegisteredWalker>("RegisteredWalker");
    Ref<GameObject> original = GameObject::Create("original");
    original->AddComponent<RegisteredWalker>();
    Ref<GameObject> copy = Engine::Instantiate(*original);
    // Lines are recorded under the object's name, so the copy needs one of its own to be told from
    // the original.
    copy->name = "copy";
    std::vector<std::string> calls;
    g_calls = &calls;
    RunFrames(1);
    g_calls = nullptr;
    EXPECT_EQ(calls, std::vector<std::string>(
                         {"original.Update", "copy.Update", "original.LateUpdate", "copy.LateUpdate"}));
}

// A long list of three types in turn, some switched off, one throwing: every enabled behaviour
// runs once, in creation order, the throw is logged and the walk goes on after it.
TEST_F(FrameList, AMixedListLongerThanOneHandOnChainRunsInCreationOrder) {
    // Records before it throws, so its line belongs in the expected list like any other.
    class Thrower : public Walker {
    public:
        void Update() override {
            Walker::Update();
            throw std::runtime_error("thrown in the walk");
        }
    };
    // Longer than three full chains with some left over: were kMaxHandOns 10, this would be 37.
    // The thrower sits at kCount / 2, which must not leave remainder 3 when divided by 7, or it
    // would be switched off and log nothing. With 37 that is index 18, remainder 4.
    constexpr int kCount = 3 * static_cast<int>(MonoBehaviour::kMaxHandOns) + 7;
    std::vector<std::string> expected;
    std::vector<Ref<Walker>> made;
    for (int i = 0; i < kCount; ++i) {
        Ref<GameObject> object = GameObject::Create("w" + std::to_string(i));
        // Indices 1, 4, 7 and so on become Strider and the others Walker, apart from the thrower
        // in the middle, so the walk keeps changing type.
        if (i == kCount / 2) made.push_back(object->AddComponent<Thrower>());
        else if (i % 3 == 1) made.push_back(object->AddComponent<Strider>());
        else made.push_back(object->AddComponent<Walker>());
        // Leaves out indices 3, 10, 17 and so on, the same ones the loop below disables; the two
        // must be changed together.
        if (i % 7 != 3) expected.push_back(object->name + ".Update");
    }
    RunFrames(1);
    for (int i = 3; i < kCount; i += 7)
        made[static_cast<std::size_t>(i)]->SetEnabled(false);
    std::vector<std::string> calls;
    // Created after the first frame, in which the thrower has already thrown once, so the match
    // has to come from the recorded frame.
    Engine::LogCapture log;
    g_calls = &calls;
    RunFrames(1);
    g_calls = nullptr;
    // Only the Update order is compared, so the LateUpdate lines are removed first.
    std::erase_if(calls, [](const std::string& call) { return call.ends_with(".LateUpdate"); });
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "thrown in the walk"));
}

} // namespace
