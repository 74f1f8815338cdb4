// Step-per-frame routines: waits, nesting, stopping, and the awaitable delay.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Coroutine;
using Engine::GameObject;
using Engine::Ref;

// Records "<event>@<frame>" so tests can read when each step ran.
class Runner : public Engine::MonoBehaviour {
public:
    std::vector<std::string> events;
    // The frame number is read at the moment of the call, so a note made while StartCoroutine is
    // still running, before RunFrames, carries "@0".
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(Engine::Time::frameCount));
    }
    void Update() override { Note("update"); }
};

// One row of the wait table. `routine` is started at frame 0, then `frames` frames are run, and
// `expected` must match the routine's notes exactly, so a missing, late or repeated step fails the
// row.
struct WaitCase {
    const char* name;
    float timeScale;
    Coroutine (*routine)(Runner&);
    int frames;
    std::vector<std::string> expected; // the routine's notes only
};

// The body runs as far as its first co_await inside StartCoroutine, which gives "begin@0" before a
// frame has run. Each NextFrame then costs one frame, hence "one@1" and "two@2".
Coroutine YieldFrames(Runner& r) {
    r.Note("begin");
    co_await Engine::NextFrame();
    r.Note("one");
    co_await Engine::NextFrame();
    r.Note("two");
}

Coroutine ScaledSeconds(Runner& r) {
    co_await Engine::WaitForSeconds(0.1f); // 6 frames at 60 fps, 12 at half speed
    r.Note("scaled");
}

// Run at half speed in the table and still expected at frame 6, since 0.1 s of unscaled time is 6
// frames at 60 fps whatever timeScale says.
Coroutine UnscaledSeconds(Runner& r) {
    co_await Engine::WaitForSecondsRealtime(0.1f);
    r.Note("unscaled");
}

// The two waits read their predicate in opposite senses: WaitUntil ends when it turns true, at
// frame 3, and WaitWhile ends when it turns false, at frame 5.
Coroutine UntilThirdFrame(Runner& r) {
    co_await Engine::WaitUntil([] { return Engine::Time::frameCount >= 3; });
    r.Note("until");
    co_await Engine::WaitWhile([] { return Engine::Time::frameCount < 5; });
    r.Note("while");
}

Coroutine Child(Runner& r) {
    r.Note("child begin");
    co_await Engine::NextFrame();
    r.Note("child end");
}

// Awaiting a child runs its first step at once, and its end resumes the parent without costing a
// frame. Both children together therefore take two frames: the first spans frames 0 to 1, the
// second begins in frame 1 and ends in frame 2.
Coroutine Parent(Runner& r) {
    r.Note("parent begin");
    co_await Child(r);
    r.Note("parent resumed"); // same frame the child ends
    co_await Child(r);
    r.Note("parent end");
}

// Drops the lines that Runner::Update adds each frame and keeps the rest in order. A routine's own
// note must not begin with "update", or it would be lost here as well.
std::vector<std::string> RoutineNotes(const std::vector<std::string>& events) {
    std::vector<std::string> notes;
    for (const std::string& e : events) {
        if (!e.starts_with("update")) notes.push_back(e);
    }
    return notes;
}

// Frame counts run past the last expected resume, so a step that ran again or too late would show
// up. With ScaledSeconds, 20 frames cover both the resume at 6 and the one at 12 under half speed.
// The names become test names, so they have to be unique and free of spaces.
const WaitCase kWaits[] = {
    {"YieldOneFrame", 1.0f, &YieldFrames, 3, {"begin@0", "one@1", "two@2"}},
    {"ScaledSeconds", 1.0f, &ScaledSeconds, 20, {"scaled@6"}},
    {"ScaledSecondsAtHalfSpeed", 0.5f, &ScaledSeconds, 20, {"scaled@12"}},
    {"UnscaledSecondsIgnoreTimeScale", 0.5f, &UnscaledSeconds, 20, {"unscaled@6"}},
    {"UntilAndWhile", 1.0f, &UntilThirdFrame, 8, {"until@3", "while@5"}},
    {"NestedChildResumesParentInTheFrameItEnds",
     1.0f,
     &Parent,
     4,
     {"parent begin@0", "child begin@0", "child end@1", "parent resumed@1", "child begin@1", "child end@2",
      "parent end@2"}},
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class CoroutineWaits : public TestSupport::EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(CoroutineWaits, ResumeWhenTheWaitIsOver) {
    // Set before the routine starts, because its first wait begins inside StartCoroutine.
    Engine::Time::timeScale = GetParam().timeScale;
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(GetParam().routine(*runner));
    RunFrames(GetParam().frames);
    EXPECT_EQ(RoutineNotes(runner->events), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CoroutineWaits, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

using Coroutines = TestSupport::EngineTest;

// Started during Update, WaitForEndOfFrame resumes at the end of that same frame.
TEST_F(Coroutines, EndOfFrameResumesAtTheEndOfTheFrameItWasAskedIn) {
    // Body runs to its wait inside the Update of frame 2, so "wait" comes before that frame's
    // LateUpdate, and "end@2" has to come after it. Frame 1 leaves only "late@1".
    struct Starter : Engine::MonoBehaviour {
        void Update() override {
            if (Engine::Time::frameCount == 2) StartCoroutine(Body());
        }
        Coroutine Body() {
            order.push_back("wait");
            co_await Engine::WaitForEndOfFrame();
            order.push_back("end@" + std::to_string(Engine::Time::frameCount));
        }
        void LateUpdate() override { order.push_back("late@" + std::to_string(Engine::Time::frameCount)); }
        std::vector<std::string> order;
    };
    Ref<Starter> starter = GameObject::Create("starter")->AddComponent<Starter>();
    RunFrames(2);
    EXPECT_EQ(starter->order, std::vector<std::string>({"late@1", "wait", "late@2", "end@2"}));
}

// The flag is taken by value so the coroutine frame owns a reference of its own. Each wait holds a
// further copy of the lambda, and with it another reference, for as long as it is pending.
Coroutine WaitsOnShared(std::shared_ptr<bool> flag) {
    const auto isSet = [flag] { return *flag; }; // named, so the compiler keeps one copy
    co_await Engine::WaitUntil(isSet);
    co_await Engine::WaitWhile(isSet);
}

// Predicates owning shared state keep exactly the references they should.
TEST_F(Coroutines, PredicatesWithOwningCapturesAreReleasedOnce) {
    auto flag = std::make_shared<bool>(false);
    Engine::StartTask(WaitsOnShared(flag));
    RunFrames(2);
    EXPECT_EQ(flag.use_count(), 4); // here, the frame's parameter, the named lambda, the pending wait
    *flag = true;
    RunFrames(1);
    // The first wait has let go of its copy and the second has taken one, so the total stays at
    // four.
    EXPECT_EQ(flag.use_count(), 4);
    *flag = false;
    // With the flag false again the second wait ends, the routine finishes and its frame goes,
    // which leaves only the test's own reference.
    RunFrames(2);
    EXPECT_EQ(flag.use_count(), 1);
}

// Never finishes by itself, so a test that sees its ticks stop knows that something outside the
// routine ended it.
Coroutine Forever(Runner& r) {
    for (;;) {
        r.Note("tick");
        co_await Engine::NextFrame();
    }
}

TEST_F(Coroutines, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(Forever(*runner));
    runner->SetEnabled(false);
    RunFrames(2);
    // Compares the unfiltered events on purpose: the ticks go on, while the absence of "update"
    // lines shows that the disabled behaviour gets no Update.
    EXPECT_EQ(runner->events, std::vector<std::string>({"tick@0", "tick@1", "tick@2"}));
}

TEST_F(Coroutines, DeactivatingTheObjectStopsItsRoutinesForGood) {
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(Forever(*runner));
    RunFrames(1);
    // Reactivating later must not revive the routine: the ticks end at frame 1 although one more
    // active frame follows, and the running count is zero.
    runner->gameObject().SetActive(false);
    RunFrames(2);
    runner->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(RoutineNotes(runner->events), std::vector<std::string>({"tick@0", "tick@1"}));
    EXPECT_EQ(world->coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, DestroyingTheObjectStopsItsRoutines) {
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(Forever(*runner));
    Engine::SceneObject::Destroy(runner->gameObject());
    RunFrames(3);
    EXPECT_EQ(world->coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, StopCoroutineAndStopAllEndOnlyTheirRoutines) {
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    Ref<Runner> other = GameObject::Create("other")->AddComponent<Runner>();
    // Two runs of the same function on one runner, so only the handle tells them apart. Of three
    // running routines, stopping this one leaves two, and StopAllCoroutines on the runner then
    // leaves the one on `other`.
    const Engine::CoroutineHandle first = runner->StartCoroutine(Forever(*runner));
    runner->StartCoroutine(Forever(*runner));
    other->StartCoroutine(Forever(*other));
    runner->StopCoroutine(first);
    EXPECT_EQ(world->coroutines().RunningCount(), 2u);
    runner->StopAllCoroutines();
    EXPECT_EQ(world->coroutines().RunningCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(RoutineNotes(other->events), std::vector<std::string>({"tick@0", "tick@1"}));
}

// The by-value parameter and `local` each hold a reference inside the coroutine frame. With the
// test's own pointer that makes the count of 3 while the child is suspended.
Coroutine HoldsResources(Runner& r, std::shared_ptr<int> resource) {
    std::shared_ptr<int> local = resource;
    co_await Child(r);
    r.Note("never");
}

// Stopped while suspended inside a nested routine: every frame is freed exactly once.
TEST_F(Coroutines, StoppingInsideANestedRoutineFreesEveryFrame) {
    auto resource = std::make_shared<int>(7);
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(HoldsResources(*runner, resource));
    EXPECT_EQ(resource.use_count(), 3);
    runner->StopAllCoroutines();
    // Enough frames for the child's second step to run if it were still scheduled; "child end"
    // must not appear.
    RunFrames(2);
    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_EQ(RoutineNotes(runner->events), std::vector<std::string>({"child begin@0"}));
}

TEST_F(Coroutines, StartOnAnInactiveObjectIsRefusedAndLogged) {
    Engine::LogCapture log;
    Ref<GameObject> object = GameObject::Create("off");
    Ref<Runner> runner = object->AddComponent<Runner>();
    object->SetActive(false);
    // The refusal shows as a handle that tests false, and Forever's first tick is not checked
    // here.
    EXPECT_FALSE(runner->StartCoroutine(Forever(*runner)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "inactive"));
}

// The wait comes first so that the throw happens while a frame is resuming the routine and not
// inside StartCoroutine.
Coroutine Throws(Runner& r) {
    co_await Engine::NextFrame();
    throw std::runtime_error("routine failed");
}

// Awaits the handle of a routine that is already running, unlike Parent, which awaits a fresh
// Coroutine and so starts it.
Coroutine WaitsForStarted(Runner& r, Engine::CoroutineHandle child) {
    co_await child;
    r.Note("child done");
}

TEST_F(Coroutines, AWaitedStartedRoutineResumesTheWaiterTheFrameItEnds) {
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    const Engine::CoroutineHandle child = runner->StartCoroutine(Child(*runner));
    runner->StartCoroutine(WaitsForStarted(*runner, child));
    RunFrames(2);
    EXPECT_EQ(RoutineNotes(runner->events),
              std::vector<std::string>({"child begin@0", "child end@1", "child done@1"}));
}

TEST_F(Coroutines, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Engine::LogCapture log;
    Ref<Runner> runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(Throws(*runner));
    // Still running after the throw in frame 1, this is the single routine counted at the end.
    runner->StartCoroutine(Forever(*runner));
    RunFrames(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "routine failed"));
    EXPECT_EQ(world->coroutines().RunningCount(), 1u);
}

// Each delay is counted from the resume of the one before, so three of 500 ms end at frames 30, 60
// and 90. `frames` is held by reference and must outlive the task.
Coroutine SpawnWithDelay(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await Engine::Delay(500);
        frames.push_back(Engine::Time::frameCount);
    }
}

TEST_F(Coroutines, DelayResumesOnTheMainThreadAfterTheClockMovedOn) {
    std::vector<int> frames;
    Ref<GameObject> spawner = GameObject::Create("spawner");
    Engine::StartTask(SpawnWithDelay(frames), spawner.Get());
    spawner->SetActive(false); // a task is not stopped by deactivation
    RunFrames(100);
    // 500 ms is 30 frames of the virtual clock at 60 fps.
    EXPECT_EQ(frames, std::vector<int>({30, 60, 90}));
}

TEST_F(Coroutines, DelayOfADestroyedOwnerNeverResumes) {
    std::vector<int> frames;
    Ref<GameObject> spawner = GameObject::Create("spawner");
    Engine::StartTask(SpawnWithDelay(frames), spawner.Get());
    Engine::SceneObject::Destroy(spawner);
    // Runs past frame 30, when the first delay would have ended, so an empty list means the task
    // was dropped and not merely still waiting.
    RunFrames(40);
    EXPECT_TRUE(frames.empty());
}

} // namespace
