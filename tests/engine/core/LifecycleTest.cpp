// The callback order of scene objects, as one table of scenarios.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Null except while a case is playing; Record drops whatever is reported in between, so a callback
// that fires outside a case cannot write to a vector that is gone.
std::vector<std::string>* g_log = nullptr;

void Record(const std::string& line) {
    if (g_log != nullptr) g_log->push_back(line);
}

// Writes "<object>.<callback>" for every callback; scenario hooks add behaviour.
class Probe : public Engine::MonoBehaviour {
public:
    // Both hooks run after their callback has been recorded, so anything a hook triggers appears
    // later in the log than the callback that caused it.
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    // Replaces the object's name in the log when not empty, which tells two probes on the same
    // object apart.
    std::string label;

    void Awake() override { Record(Name() + ".Awake"); }
    void OnEnable() override { Record(Name() + ".OnEnable"); }
    void Start() override {
        Record(Name() + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record(Name() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record(Name() + ".LateUpdate"); }
    void OnDisable() override { Record(Name() + ".OnDisable"); }
    void OnDestroy() override { Record(Name() + ".OnDestroy"); }

    std::string Name() const { return label.empty() ? gameObject().name : label; }
};

struct Scenario {
    Engine::World& world;

    // The parent is set before the probe is added, so under an inactive parent the probe is
    // already held back when AddComponent runs. With the two steps swapped, the child would still
    // be an active root at that moment and would awake at once.
    Ref<GameObject> Spawn(const std::string& name, Ref<GameObject> parent = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        if (parent) object->transform().SetParent(&parent->transform());
        object->AddComponent<Probe>();
        return object;
    }
    Ref<Probe> ProbeOf(const Ref<GameObject>& object) const { return object->GetComponent<Probe>(); }
    // The marker is written before the frame runs, so entries after it come from the frame loop
    // and entries before it from direct calls such as AddComponent or SetActive.
    void Frame() {
        Record("frame");
        world.RunFrame(TestSupport::kFrameStep);
    }
    void Mark(const std::string& text) { Record(text); }
};

struct LifecycleCase {
    const char* name;
    std::function<void(Scenario&)> play;
    std::vector<std::string> expected;
};

// Each expected list is the complete log of its scenario and is compared exactly, so an extra,
// missing or swapped callback fails the case just as a wrong one does.
const LifecycleCase kCases[] = {
    {"CreatedActiveAwakesBeforeAddReturnsAndStartsBeforeFirstUpdate",
     [](Scenario& s) {
         s.Spawn("A");
         s.Mark("returned");
         s.Frame();
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "returned", "frame", "A.Start", "A.Update", "A.LateUpdate", "frame",
      "A.Update", "A.LateUpdate"}},
    {"CreatedInactiveWaitsForActivation",
     [](Scenario& s) {
         Ref<GameObject> a = GameObject::Create("A");
         // Must come before AddComponent: on an active object the probe would awake inside that
         // call and there would be nothing left to wait for.
         a->SetActive(false);
         a->AddComponent<Probe>();
         s.Frame();
         s.Mark("activate");
         a->SetActive(true);
         s.Frame();
     },
     {"frame", "activate", "A.Awake", "A.OnEnable", "frame", "A.Start", "A.Update", "A.LateUpdate"}},
    {"DeactivationSendsOnlyOnDisableAndReactivationNeitherAwakesNorStartsAgain",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         s.Frame();
         a->SetActive(false);
         s.Frame();
         a->SetActive(true);
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "frame", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "frame",
      "A.OnEnable", "frame", "A.Update", "A.LateUpdate"}},
    {"DestroyDuringUpdateTakesEffectAtEndOfFrame",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         s.Spawn("B");
         // A asks for its own destruction in its first Update, yet it still gets LateUpdate in
         // that frame. Its OnDisable and OnDestroy follow B.LateUpdate, and the second frame holds
         // B alone.
         s.ProbeOf(a)->onUpdate = [](Probe& p) { Engine::SceneObject::Destroy(p.gameObject()); };
         s.Frame();
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "frame", "A.Start", "B.Start", "A.Update", "B.Update",
      "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy", "frame", "B.Update", "B.LateUpdate"}},
    {"ComponentAddedDuringStartStartsInTheSameFrameBeforeUpdates",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         s.ProbeOf(a)->onStart = [](Probe& p) {
             Ref<Probe> second = p.gameObject().AddComponent<Probe>();
             second->label = "A2";
             Record("added");
         };
         s.Frame();
     },
     // The second probe's Awake and OnEnable run inside AddComponent, before its label is set.
     {"A.Awake", "A.OnEnable", "frame", "A.Start", "A.Awake", "A.OnEnable", "added", "A2.Start", "A.Update",
      "A2.Update", "A.LateUpdate", "A2.LateUpdate"}},
    {"ObjectCreatedDuringUpdateStartsNextFrameNeverInsideAnotherUpdate",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         Scenario* scenario = &s;
         s.ProbeOf(a)->onUpdate = [scenario](Probe& p) {
             // The Find guard makes B only once, since A's Update runs again in the second frame.
             // B awakes and enables inside A.Update, but gets neither Update nor LateUpdate in the
             // frame that created it.
             if (!GameObject::Find("B")) scenario->Spawn("B");
         };
         s.Frame();
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "frame", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate",
      "frame", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
    {"DisabledBehaviourGetsNoStartOrUpdateUntilEnabled",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         // The probe has already awakened and enabled inside Spawn, so this sends OnDisable at
         // once and holds back Start. Start then comes in the first frame after enabling, not
         // inside SetEnabled.
         s.ProbeOf(a)->SetEnabled(false);
         s.Frame();
         s.ProbeOf(a)->SetEnabled(true);
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "frame", "A.OnEnable", "frame", "A.Start", "A.Update",
      "A.LateUpdate"}},
    {"DisabledInItsConstructorAwakesButNeverEnables",
     [](Scenario& s) {
         struct StartsOff : Probe {
             // Runs while the component is being built, before it can receive a callback, so it is
             // already disabled when it awakes. Awake depends on the object being active and is
             // still sent; OnEnable is not.
             StartsOff() { SetEnabled(false); }
         };
         Ref<GameObject> a = GameObject::Create("A");
         a->AddComponent<StartsOff>();
         s.Frame();
     },
     {"A.Awake", "frame"}},
    {"ChildOfInactiveParentAwakesWithItsParent",
     [](Scenario& s) {
         Ref<GameObject> parent = GameObject::Create("P");
         parent->SetActive(false);
         s.Spawn("C", parent);
         s.Frame();
         s.Mark("activate");
         parent->SetActive(true);
         // Marked before the call, so C.OnDisable lands after the marker. No frame runs between
         // activation and deactivation, so C never reaches Start and the last frame records
         // nothing. P carries no probe and therefore leaves no lines of its own.
         s.Mark("deactivate");
         parent->SetActive(false);
         s.Frame();
     },
     {"frame", "activate", "C.Awake", "C.OnEnable", "deactivate", "C.OnDisable", "frame"}},
    {"DestroyedHierarchyDisablesThenDestroysChildrenFirst",
     [](Scenario& s) {
         Ref<GameObject> parent = s.Spawn("P");
         s.Spawn("C", parent);
         s.Frame();
         // Only a request: the next frame still updates both objects. At its end C and P are both
         // disabled before either is destroyed, with the child first in each pass.
         Engine::SceneObject::Destroy(parent);
         s.Mark("destroy asked");
         s.Frame();
     },
     {"P.Awake",     "P.OnEnable",  "C.Awake",    "C.OnEnable",   "frame",        "P.Start",
      "C.Start",     "P.Update",    "C.Update",   "P.LateUpdate", "C.LateUpdate", "destroy asked",
      "frame",       "P.Update",    "C.Update",   "P.LateUpdate", "C.LateUpdate", "C.OnDisable",
      "P.OnDisable", "C.OnDestroy", "P.OnDestroy"}},
    {"DestroyImmediateRunsAtOnceAndNeverAwakenedGetsNoOnDestroy",
     [](Scenario& s) {
         Ref<GameObject> a = s.Spawn("A");
         Ref<GameObject> b = GameObject::Create("B");
         // Keeps B's probe from ever awakening, so destroying B leaves no trace in the log:
         // neither OnDisable nor OnDestroy.
         b->SetActive(false);
         b->AddComponent<Probe>();
         Engine::SceneObject::DestroyImmediate(a);
         Engine::SceneObject::DestroyImmediate(b);
         s.Mark("gone");
         s.Frame();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy", "gone", "frame"}},
};

// GoogleTest finds this function by argument lookup and uses it to show the case's name on
// failure, instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& scenario, std::ostream* out) {
    *out << scenario.name;
}

class Lifecycle : public TestSupport::EngineTest, public ::testing::WithParamInterface<LifecycleCase> {};

// Plays one row: the scenario drives the world, the probes write through g_log into the local
// vector, and the finished log is compared as a whole.
TEST_P(Lifecycle, CallbacksRunInEngineOrder) {
    std::vector<std::string> log;
    g_log = &log;
    Scenario scenario{*world};
    GetParam().play(scenario);
    // Cleared before the vector goes out of scope, so callbacks sent while the fixture is torn
    // down are not recorded.
    g_log = nullptr;
    EXPECT_EQ(log, GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

} // namespace
