/*
 * Owns the game objects and scenes and drives behaviour callbacks frame by frame. A behaviour
 * passes through Awake, OnEnable and a queued Start before it enters the frame lists that RunFrame
 * walks. Destruction goes in stages: requests are queued, callbacks run, handles are released, and
 * the memory waits in a graveyard until the frame ends. Callbacks may create, disable or destroy
 * objects, so the lifecycle loops work on snapshots of Refs and check each entry again before
 * using it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Not owned. Null until a world is made current; Require throws in that state, Current just
// returns null.
World* g_current = nullptr;

// The largest value, so the keep-across-loads scene sorts behind the numbered ones. SceneOrder
// also returns it for an unknown handle.
constexpr std::uint64_t kDontDestroyOrder = std::numeric_limits<std::uint64_t>::max();
// Slack in seconds for comparing summed times: in double, ten steps of 0.1 add up to
// 0.9999999999999999, which must still count as having reached 1.
constexpr double kTimeEpsilon = 1e-7;
constexpr int kUpdateList = MonoBehaviour::kUpdateList;
constexpr int kLateUpdateList = MonoBehaviour::kLateUpdateList;
constexpr int kFixedUpdateList = MonoBehaviour::kFixedUpdateList;
constexpr int kFrameListCount = MonoBehaviour::kFrameListCount;

std::string TypeName(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, which
    // accepts the null of a failed call. On failure the mangled name is returned.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Runs one callback; an exception is logged and the frame goes on.
template <class F> void Guarded(const char* callback, const Component& component, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        // The component is read after its callback, which may have destroyed it. That works
        // because destruction only moves the memory to the graveyard, which is emptied later.
        Log::Exception(TypeName(component) + "." + callback + " on '" + component.gameObject().name +
                       "': " + error.what());
    } catch (...) {
        Log::Exception(TypeName(component) + "." + callback + " on '" + component.gameObject().name +
                       "': unknown exception");
    }
}

// Returns a snapshot of Refs, not pointers: the callbacks run over it may add or remove
// components, which would upset a walk over the object's own list. Callers must test each Ref for
// null.
std::vector<Ref<MonoBehaviour>> BehavioursOf(const GameObject& object) {
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (int i = 0; i < object.componentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&object.GetComponentAt(i))) {
            behaviours.emplace_back(behaviour);
        }
    }
    return behaviours;
}

// Parents come before children: A with children B and C gives A, B, C. The result holds bare
// pointers, so no callback may run while it is in use.
void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        CollectPreOrder(transform.GetChild(i).gameObject(), out);
}

// Children come before parents: A with children B and C gives B, C, A. Refs are used because
// callbacks run while DestroyObjectNow walks the result.
void CollectPostOrder(GameObject& object, std::vector<Ref<GameObject>>& out) {
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        CollectPostOrder(transform.GetChild(i).gameObject(), out);
    out.emplace_back(&object);
}

// A few call instructions, each kept for one type's call. Where types alternate along a list, one
// shared call instruction would jump to a different place each time, which the processor guesses
// wrong nearly every time; a site per type jumps to the same place each time, and which site is
// taken follows a pattern it does guess (four types in turn: bench/frame.cpp's mixed frame runs in
// less than half the time). `noipa` keeps the sites apart: no inlining, no merging of the copies.
struct CallSites {
    MonoBehaviour::FrameCall calls[4] = {};
    unsigned next = 0;
};

template <int kSite>
[[gnu::noipa]] void CallAt(MonoBehaviour::FrameCall call, MonoBehaviour::FrameWalk& walk) {
    call(walk);
}

// The call must not be null: an unused slot is null too and would match it. RunList skips null
// calls before it gets here.
void CallFromSite(CallSites& sites, MonoBehaviour::FrameCall call, MonoBehaviour::FrameWalk& walk) {
    if (call == sites.calls[0]) return CallAt<0>(call, walk);
    if (call == sites.calls[1]) return CallAt<1>(call, walk);
    if (call == sites.calls[2]) return CallAt<2>(call, walk);
    if (call == sites.calls[3]) return CallAt<3>(call, walk);
    // A type not yet seen takes the next slot in turn, and its first call goes through the shared
    // instruction below. With a fifth type next is 4, 4 % 4 is 0, and the first type loses its
    // slot.
    sites.calls[sites.next++ % 4] = call;
    call(walk);
}

} // namespace

World::World() : coroutines_(std::make_unique<CoroutineScheduler>(*this)) {
    // A world starts with one loaded, active scene so that new objects have a home. It makes
    // itself current only if no other world is; a second world needs an explicit MakeCurrent.
    const Scene untitled = CreateScene("Untitled");
    SetSceneLoaded(untitled, true);
    activeScene_ = untitled.handle();
    if (g_current == nullptr) MakeCurrent();
    // Tweens advance after the behaviours' Update, on the frame's scaled and unscaled time.
    AddPhaseHook(FramePhase::Update,
                 [] { TweenManager::Main().Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

World::~World() {
    World* previous = g_current;
    g_current = this; // callbacks during teardown still see this world
    // Handles are copied first because CloseScene erases from scenes_, which would break a loop
    // over it. The keep-across-loads scene is in the list too, so its objects are also destroyed
    // here.
    std::vector<int> handles;
    for (const SceneData& scene : scenes_)
        handles.push_back(scene.handle);
    for (int handle : handles)
        CloseScene(Scene(handle));
    // The scenes' OnDisable and OnDestroy callbacks have run by now. The scheduler itself is kept
    // until the objects are gone, and only then reset.
    coroutines_->StopAll();
    coroutines_->Sweep();
    FreeGraveyard();
    objects_.clear();
    coroutines_.reset();
    systems_.clear(); // after the objects: colliders and cameras leave their systems first
    // If another world was current it becomes current again; if this one was, none is left.
    g_current = previous == this ? nullptr : previous;
}

World* World::Current() {
    return g_current;
}

World& World::Require() {
    if (g_current == nullptr) throw std::logic_error("no engine world is running");
    return *g_current;
}

void World::MakeCurrent() {
    g_current = this;
    // The frame statics describe the current world's clock.
    Time::frameCount = frameCount_;
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::fixedTime = static_cast<float>(fixedTime_);
    // No frame of this world is in progress yet, so the deltas stay zero until its next RunFrame
    // sets them.
    Time::deltaTime = 0.0f;
    Time::unscaledDeltaTime = 0.0f;
}

// ---------------------------------------------------------------- frame

void World::RunFrame(float unscaledDeltaSeconds) {
    // Negative deltas and time scales count as 0, so the clocks never run backwards. At a time
    // scale of 0 the scaled clock stands still while the unscaled one goes on: 0.02 s at scale 0.5
    // adds 0.01 to time_ and 0.02 to unscaledTime_.
    const double unscaled = std::max(0.0f, unscaledDeltaSeconds);
    const double scaled = unscaled * std::max(0.0f, Time::timeScale);
    ++frameCount_;
    time_ += scaled;
    unscaledTime_ += unscaled;
    Time::frameCount = frameCount_;
    Time::deltaTime = static_cast<float>(scaled);
    Time::unscaledDeltaTime = static_cast<float>(unscaled);
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    if (Clock::IsVirtual()) Clock::AdvanceVirtual(unscaled * 1000.0);

    // Queued work and due delays run before the Start pass, so behaviours they add get Start, and
    // then Update, within this frame.
    MainThreadQueue::Drain();
    coroutines_->ResumeDelays();
    RunStartPass();
    FixedSteps();
    // A second pass for behaviours that the fixed steps created or enabled: they must have had
    // Start before the Update walk, and the lists must not grow during it.
    RunStartPass();

    RunList(kUpdateList, "Update");
    RunHooks(FramePhase::Update);
    coroutines_->ResumeFrame();
    RunList(kLateUpdateList, "LateUpdate");
    RunHooks(FramePhase::LateUpdate);

    // Destroys requested so far are carried out before the end-of-frame coroutines resume. The
    // second call below handles what those coroutines and the hooks request.
    ProcessDestroys();
    coroutines_->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    coroutines_->Sweep();
    // The memory goes only here, when the callbacks of the frame have returned and no caller
    // further up the frame still holds a pointer to a destroyed object. Destructors may leave new
    // holes, so sorting and compacting come after it.
    FreeGraveyard();
    if (frameListsHoles_) SortFrameLists();
    if (objectHoles_) CompactObjects();
}

void World::RunList(int list, const char* name) {
    // Entries are only added at safe points (the Start pass), so the list neither grows nor moves
    // while it is walked; a callback may only switch entries on or off (enable, disable) or clear
    // them (destroy), and each entry is read when the walk reaches it.
    // No prefetching: behaviours of a type lie one after the other (BehaviourStorage), which the
    // processor follows by itself; fetching ahead by hand measured slower.
    MonoBehaviour::FrameWalk walk{frameLists_[list].data(), 0, frameLists_[list].size()};
    CallSites sites;
    while (walk.next < walk.count) {
        // This loop advances walk.next only past switched-off entries. For the others the call
        // itself has to move it on, and it may run more than one entry before it returns.
        const MonoBehaviour::FrameCall call = walk.entries[walk.next].call;
        if (call == nullptr) {
            ++walk.next;
            continue;
        }
        walk.handOns = 0;
        try {
            CallFromSite(sites, call, walk);
        } catch (...) {
            // The bare throw rethrows the exception being handled, so Guarded logs it like one
            // from any other callback. The walk then resumes at walk.next, which must already be
            // past the failed entry or the same one would run again.
            Guarded(name, *walk.current, [] { throw; });
        }
    }
}

void World::FixedSteps() {
    // The floor of 0.0001 s keeps a zero or negative fixedDeltaTime from dividing by zero below or
    // looping without end. The step limit is at least 1: a maximum delta of 0.25 with steps of
    // 0.125 allows 2.
    const double step = std::max(1e-4, static_cast<double>(Time::fixedDeltaTime));
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(Time::maximumDeltaTime / step)));
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    // Runs as many whole steps as fit and leaves the rest for later frames. With steps of 0.125
    // and time_ at 0.3, steps run at 0.125 and 0.25; the remaining 0.05 stays as the gap between
    // the two clocks.
    while (fixedTime_ + step <= time_ + kTimeEpsilon) {
        if (steps++ == maxSteps) {
            fixedTime_ = time_; // too far behind: drop the rest rather than spiral
            break;
        }
        fixedTime_ += step;
        Time::fixedTime = static_cast<float>(fixedTime_);
        // During a step the ordinary time and delta read as the fixed clock, so code shared by
        // Update and FixedUpdate can use the same fields. Both are put back after the loop for the
        // rest of the frame.
        Time::time = static_cast<float>(fixedTime_);
        Time::deltaTime = static_cast<float>(step);
        RunList(kFixedUpdateList, "FixedUpdate");
        RunHooks(FramePhase::FixedStep);
    }
    Time::time = static_cast<float>(time_);
    Time::deltaTime = frameDelta;
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // The id is the handle for RemovePhaseHook. Hooks of one phase run in the order they were
    // added.
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemovePhaseHook(int id) {
    for (Hook& hook : hooks_) {
        if (hook.id == id) hook.run = nullptr; // compacted when no hook is running
    }
}

void World::RunHooks(FramePhase phase) {
    // The count is taken once, so a hook added by a running hook waits until its phase comes round
    // again.
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].run) continue;
        // The copy also keeps the callable alive if the hook adds others and hooks_ reallocates
        // under it.
        std::function<void()> run = hooks_[i].run; // the hook may remove itself
        try {
            run();
        } catch (const std::exception& error) {
            Log::Exception(std::string("engine hook: ") + error.what());
        }
    }
    if (phase == FramePhase::EndOfFrame) {
        // Removed hooks are erased only after the loop, since erasing inside it would shift the
        // entries that the index still has to visit.
        std::erase_if(hooks_, [](const Hook& hook) { return !hook.run; });
    }
}

// ---------------------------------------------------------------- lifecycle

void World::OnAttached(GameObject& object, Component& component) {
    auto* behaviour = dynamic_cast<MonoBehaviour*>(&component);
    // On an inactive object nothing happens yet: RefreshHierarchy calls Awake when the object
    // first becomes active. Components that are not behaviours have no callbacks to run here.
    if (behaviour == nullptr || !object.activeInHierarchy_ || object.dying_) return;
    // Set before the call, so that a change of enabled_ made inside Awake is acted on by
    // OnEnabledChanged at once. The activeAndEnabled_ test below then prevents a second OnEnable.
    behaviour->awoken_ = true;
    Guarded("Awake", *behaviour, [&] { behaviour->Awake(); });
    if (behaviour->IsAlive() && behaviour->enabled_ && object.activeInHierarchy_ &&
        !behaviour->activeAndEnabled_) {
        Enable(*behaviour);
    }
}

void World::OnEnabledChanged(Behaviour& changed) {
    auto* behaviour = dynamic_cast<MonoBehaviour*>(&changed);
    if (behaviour == nullptr || !behaviour->awoken_) return;
    const GameObject& object = behaviour->gameObject();
    if (object.dying_ || !object.activeInHierarchy_) return;
    // Acts only on a real change of the combined state, so setting the same value twice causes no
    // second callback. Before Awake, or while the object is inactive, the new value is merely
    // stored and takes effect later.
    if (behaviour->enabled_ && !behaviour->activeAndEnabled_) Enable(*behaviour);
    if (!behaviour->enabled_ && behaviour->activeAndEnabled_) Disable(*behaviour);
}

void World::Enable(MonoBehaviour& behaviour) {
    // The state changes before the callback, so OnEnable sees itself as enabled and may disable
    // itself again. Start is queued only if the behaviour survived the callback and has not had
    // one yet.
    SetActiveAndEnabled(behaviour, true);
    Guarded("OnEnable", behaviour, [&] { behaviour.OnEnable(); });
    if (behaviour.IsAlive() && !behaviour.started_) QueueStart(behaviour);
}

void World::Disable(MonoBehaviour& behaviour) {
    SetActiveAndEnabled(behaviour, false);
    Guarded("OnDisable", behaviour, [&] { behaviour.OnDisable(); });
}

void World::SetActiveAndEnabled(MonoBehaviour& behaviour, bool on) {
    behaviour.activeAndEnabled_ = on;
    for (int list = 0; list < kFrameListCount; ++list) {
        // UINT32_MAX marks a behaviour that is not in this list, as before its Start or when its
        // type lacks the callback. A listed entry keeps its place and only its call is switched,
        // which works even while RunList is walking.
        const std::uint32_t index = behaviour.listIndex_[list];
        if (index != UINT32_MAX)
            frameLists_[list][index].call = on ? behaviour.frameCalls_->byList[list] : nullptr;
    }
}

void World::QueueStart(MonoBehaviour& behaviour) {
    // A behaviour switched off and on several times before the Start pass stays a single entry in
    // the queue.
    if (behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    pendingStart_.emplace_back(&behaviour);
}

void World::RunStartPass() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<MonoBehaviour>> batch;
        // A Start may create or enable behaviours, which queue more work. Swapping the queue out
        // keeps the batch still while it is walked, and the outer loop goes on until nothing new
        // was queued.
        batch.swap(pendingStart_);
        for (const Ref<MonoBehaviour>& entry : batch) {
            MonoBehaviour* behaviour = entry.Get();
            if (behaviour == nullptr) continue;
            behaviour->startQueued_ = false;
            // Disabled since it was queued: it starts when it is enabled again.
            if (behaviour->started_ || !behaviour->activeAndEnabled_) continue;
            behaviour->started_ = true;
            // Listing comes before Start so that a Start which destroys its own behaviour finds
            // the entries to clear. Added afterwards, they would point at memory that the
            // graveyard is about to free.
            AddToFrameLists(*behaviour);
            Guarded("Start", *behaviour, [&] { behaviour->Start(); });
        }
    }
    if (frameListsUnsorted_) SortFrameLists();
}

void World::OnActiveChanged(GameObject& object) {
    RefreshHierarchy(object);
}

void World::RefreshHierarchy(GameObject& root) {
    // Works in two stages: first the flags of the whole subtree are updated, then the callbacks
    // run. A callback therefore never meets a half-updated hierarchy.
    std::vector<Ref<GameObject>> turnedOff;
    std::vector<Ref<GameObject>> turnedOn;
    const Transform* parent = root.transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    // Pre-order: parents before children, siblings in order.
    auto walk = [&](auto& self, GameObject& object, bool parentIsActive) -> void {
        // An object is active only if it is switched on itself and so are its ancestors. Switching
        // on a parent whose child has activeSelf_ false turns on the parent, finds the child
        // unchanged, and stops there.
        const bool active = object.activeSelf_ && parentIsActive;
        if (active == object.activeInHierarchy_) return; // the subtree below is unchanged too
        object.activeInHierarchy_ = active;
        (active ? turnedOn : turnedOff).emplace_back(&object);
        for (Transform* child : object.transform_->children_)
            self(self, child->gameObject(), active);
    };
    walk(walk, root, parentActive);

    for (const Ref<GameObject>& entry : turnedOff) {
        GameObject* object = entry.Get();
        if (object == nullptr) continue;
        coroutines_->StopForObject(*object);
        for (const Ref<MonoBehaviour>& ref : BehavioursOf(*object)) {
            MonoBehaviour* behaviour = ref.Get();
            // The flags are tested again because an earlier callback may have reactivated the
            // object, in which case it must not get OnDisable.
            if (behaviour != nullptr && behaviour->activeAndEnabled_ && !object->activeInHierarchy_) {
                Disable(*behaviour);
            }
        }
    }
    for (const Ref<GameObject>& entry : turnedOn) {
        GameObject* object = entry.Get();
        if (object == nullptr || object->dying_) continue;
        for (const Ref<MonoBehaviour>& ref : BehavioursOf(*object)) {
            MonoBehaviour* behaviour = ref.Get();
            // Any Awake or OnEnable in this loop may destroy or deactivate the object; its
            // remaining behaviours then have to wait. Testing the pointer is still valid, since
            // destroyed objects stay in memory until the graveyard is freed.
            if (!object->IsAlive() || !object->activeInHierarchy_) break;
            if (behaviour == nullptr) continue;
            // An object that was created inactive gets its Awake here, on first activation; later
            // activations go straight to OnEnable.
            if (!behaviour->awoken_) {
                behaviour->awoken_ = true;
                Guarded("Awake", *behaviour, [&] { behaviour->Awake(); });
            }
            if (behaviour->IsAlive() && behaviour->enabled_ && object->activeInHierarchy_ &&
                !behaviour->activeAndEnabled_) {
                Enable(*behaviour);
            }
        }
    }
}

// ---------------------------------------------------------------- objects

Ref<GameObject> World::CreateGameObject(std::string name) {
    return CreateGameObject(std::move(name), activeScene(), true);
}

Ref<GameObject> World::CreateGameObject(std::string name, Scene scene, bool active) {
    // A closed or unknown scene falls back to the active one, and if that is gone too, to a new
    // scene.
    SceneData* target = SceneOf(scene.handle());
    if (target == nullptr) target = SceneOf(activeScene_);
    if (target == nullptr) {
        // Every scene was closed: objects need a home.
        const Scene untitled = CreateScene("Untitled");
        SetSceneLoaded(untitled, true);
        activeScene_ = untitled.handle();
        // Looked up by handle after CreateScene, because inserting into scenes_ can move its
        // elements and invalidate earlier pointers.
        target = SceneOf(activeScene_);
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    auto transform = std::make_unique<Transform>();
    // The Transform is wired by hand as the first component and as a root of its scene, so a game
    // object has one from the start. Later hierarchy code uses transform_ without a null test.
    transform->gameObject_ = object.get();
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    object->serial_ = nextSerial_++;
    object->sceneHandle_ = target->handle;
    object->activeSelf_ = active;
    object->activeInHierarchy_ = active;
    // Must equal the object's slot in objects_: DestroyObjectNow uses it to take the owning
    // pointer out.
    object->storageIndex_ = objects_.size();
    target->roots.push_back(object->transform_);
    GameObject* created = object.get();
    objects_.push_back(std::move(object));
    return Ref<GameObject>(created);
}

std::size_t World::objectCount() const {
    // Destroyed objects leave null slots until CompactObjects runs, and these must not be counted.
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& object) { return object != nullptr; }));
}

void World::Destroy(SceneObject* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("a Transform cannot be destroyed: destroy its game object instead");
        return;
    }
    // The due time is on the scaled clock: a delay of 2.5 at time 10 is due at 12.5, and a time
    // scale of 0 holds it back.
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<SceneObject>(object), time_ + delaySeconds});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        // Repeated requests for one game object are dropped here. A component may be queued twice;
        // its second Ref is empty by the time it is reached, and DestroyImmediate ignores null.
        if (gameObject->destroyQueued_) return;
        gameObject->destroyQueued_ = true;
    }
    pendingDestroys_.emplace_back(object);
}

void World::DestroyImmediate(SceneObject* object) {
    if (object == nullptr || !object->IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    }
}

void World::ProcessDestroys() {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        if (timedDestroys_[i].dueTime <= time_ + kTimeEpsilon) {
            // Due entries only move to the pending queue. No callbacks run in this loop, so the
            // index remains valid across the erase.
            if (SceneObject* object = timedDestroys_[i].object.Get()) Destroy(object);
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (!pendingDestroys_.empty()) {
        std::vector<Ref<SceneObject>> batch;
        // OnDisable and OnDestroy may request more destroys. These land in the fresh queue and are
        // handled by the next round of this same call.
        batch.swap(pendingDestroys_);
        for (const Ref<SceneObject>& entry : batch)
            DestroyImmediate(entry.Get());
    }
}

void World::DestroyObjectNow(GameObject& root) {
    // The dying_ test ends recursion: a callback that destroys the same object again returns here.
    if (!root.IsAlive() || root.dying_) return;
    std::vector<Ref<GameObject>> subtree;
    CollectPostOrder(root, subtree);
    // The whole subtree is marked before any callback runs, so nothing attached or enabled in it
    // from now on receives Awake or OnEnable.
    for (const Ref<GameObject>& entry : subtree)
        entry->dying_ = true;

    // Children first: every OnDisable of the hierarchy, then every OnDestroy.
    for (const Ref<GameObject>& entry : subtree) {
        GameObject* object = entry.Get();
        if (object == nullptr) continue;
        coroutines_->StopForObject(*object);
        for (const Ref<MonoBehaviour>& ref : BehavioursOf(*object)) {
            if (MonoBehaviour* behaviour = ref.Get(); behaviour != nullptr && behaviour->activeAndEnabled_) {
                Disable(*behaviour);
            }
        }
    }
    for (const Ref<GameObject>& entry : subtree) {
        GameObject* object = entry.Get();
        if (object == nullptr) continue;
        for (const Ref<MonoBehaviour>& ref : BehavioursOf(*object)) {
            // OnDestroy pairs with Awake: a behaviour whose object was never active gets neither.
            if (MonoBehaviour* behaviour = ref.Get(); behaviour != nullptr && behaviour->awoken_) {
                Guarded("OnDestroy", *behaviour, [&] { behaviour->OnDestroy(); });
            }
        }
    }
    if (!root.IsAlive()) return; // a callback destroyed it already

    // The link is removed while parent_ is still set, since SiblingsOf uses it to choose between
    // the parent's children and the scene's roots.
    std::vector<Transform*>& siblings = SiblingsOf(*root.transform_);
    std::erase(siblings, root.transform_);
    root.transform_->parent_ = nullptr;

    // Collected afresh because the callbacks may have added or removed children since the first
    // walk. No user callback runs between here and the end, so bare pointers are enough.
    std::vector<GameObject*> all;
    CollectPreOrder(root, all);
    for (GameObject* object : all) {
        object->dying_ = true;
        object->activeInHierarchy_ = false;
        for (const auto& component : object->components_) {
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get())) {
                coroutines_->StopOwnedBy(*behaviour);
                // The frame lists hold bare pointers, so the entries must be cleared before the
                // memory goes to the graveyard.
                RemoveFromFrameLists(*behaviour);
                behaviour->activeAndEnabled_ = false;
            }
            component->ReleaseHandle();
        }
        // From here on Refs to the object read as null, while the memory itself lives on for
        // callers still on the stack. Moving the owner out leaves a null slot in objects_ for
        // CompactObjects to remove.
        object->ReleaseHandle();
        graveyard_.push_back(std::move(objects_[object->storageIndex_]));
        objectHoles_ = true;
    }
}

void World::DestroyComponentNow(Component& component) {
    if (!component.IsAlive()) return;
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("a Transform cannot be destroyed: destroy its game object instead");
        return;
    }
    GameObject& object = component.gameObject();
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) {
        // Follows the order used for whole objects: coroutines stop first, then OnDisable if it
        // was enabled, then OnDestroy if it ever had Awake.
        coroutines_->StopOwnedBy(*behaviour);
        if (behaviour->activeAndEnabled_) Disable(*behaviour);
        if (behaviour->IsAlive() && behaviour->awoken_) {
            Guarded("OnDestroy", *behaviour, [&] { behaviour->OnDestroy(); });
        }
        if (!behaviour->IsAlive()) return;
        RemoveFromFrameLists(*behaviour);
        behaviour->activeAndEnabled_ = false;
    }
    component.ReleaseHandle();
    auto owned = std::find_if(object.components_.begin(), object.components_.end(),
                              [&](const auto& entry) { return entry.get() == &component; });
    if (owned != object.components_.end()) {
        // The owner moves to the graveyard before the slot is erased; erasing it directly would
        // free the component while its own callback may still be on the stack.
        graveyard_.push_back(std::move(*owned));
        object.components_.erase(owned);
        ++object.componentsStamp_;
    }
}

void World::FreeGraveyard() {
    // Freeing can run destructors that destroy more; loop until nothing is left.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        // The swapped-out batch is freed at the end of each round. Destructors that destroy more
        // thus append to a fresh vector and not to the one being emptied.
        dead.swap(graveyard_);
    }
}

void World::CompactObjects() {
    // Erasing keeps creation order, on which the searches rely, but shifts the slots, so each
    // index is written again: [A, null, C] becomes [A, C] and C goes from 2 to 1.
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->storageIndex_ = i;
    objectHoles_ = false;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (!object.IsAlive()) return;
    GameObject& root = object.transform_->root().gameObject();
    if (&root != &object) {
        Log::Warning("DontDestroyOnLoad on '" + object.name + "', which is not a root: keeping its root '" +
                     root.name + "'");
    }
    // The scene is made on first use; handle 0 means there is none yet. It is appended at the end
    // with the highest order, and CreateScene inserts later scenes in front of it.
    if (dontDestroyScene_ == 0) {
        SceneData scene;
        scene.handle = nextSceneHandle_++;
        scene.name = "DontDestroyOnLoad";
        scene.loaded = true;
        scene.order = kDontDestroyOrder;
        scenes_.push_back(std::move(scene));
        dontDestroyScene_ = scenes_.back().handle;
    }
    MoveGameObjectToScene(root, Scene(dontDestroyScene_));
}

Ref<GameObject> World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // A slash makes this a path from a scene root: "/Level/Door/Handle" looks for a root named
        // "Level" and then for "Door/Handle" beneath it. "/Level" leaves rest empty and matches
        // the root itself. If the rest is not found, other roots of the same name are tried.
        std::string_view path = nameOrPath;
        while (path.starts_with('/'))
            path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (const SceneData& scene : scenes_) {
            for (Transform* root : scene.roots) {
                if (root->gameObject().name != first) continue;
                Transform* found = rest.empty() ? root : root->Find(rest).Get();
                if (found != nullptr && found->gameObject().activeInHierarchy_)
                    return Ref<GameObject>(found->gameObject());
            }
        }
        return {};
    }
    // A plain name matches at any depth. The first hit wins, in scene order and then creation
    // order, and inactive objects are passed over.
    for (const SceneData& scene : scenes_) {
        for (const auto& object : objects_) {
            if (object && object->sceneHandle_ == scene.handle && object->activeInHierarchy_ &&
                object->name == nameOrPath) {
                return Ref<GameObject>(object.get());
            }
        }
    }
    return {};
}

std::vector<Ref<GameObject>> World::FindWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> found;
    for (const SceneData& scene : scenes_) {
        for (const auto& object : objects_) {
            if (object && object->sceneHandle_ == scene.handle && object->activeInHierarchy_ &&
                object->tag == tag) {
                found.emplace_back(object.get());
            }
        }
    }
    return found;
}

SceneObject* World::FindFirst(SceneObject::TypeMatch match, bool includeInactive) const {
    for (const SceneData& scene : scenes_) {
        for (const auto& object : objects_) {
            // Objects being torn down are skipped, so a search made from OnDestroy does not hand
            // back one that is about to go.
            if (!object || object->sceneHandle_ != scene.handle || object->dying_) continue;
            if (!includeInactive && !object->activeInHierarchy_) continue;
            for (const auto& component : object->components_) {
                if (match(*component)) return component.get();
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAll(SceneObject::TypeMatch match, bool includeInactive) const {
    // Same order and filters as FindFirst. The result holds bare pointers, which do not turn null
    // on destruction, so callers should not keep them across frames.
    std::vector<SceneObject*> found;
    for (const SceneData& scene : scenes_) {
        for (const auto& object : objects_) {
            if (!object || object->sceneHandle_ != scene.handle || object->dying_) continue;
            if (!includeInactive && !object->activeInHierarchy_) continue;
            for (const auto& component : object->components_) {
                if (match(*component)) found.push_back(component.get());
            }
        }
    }
    return found;
}

// ---------------------------------------------------------------- hierarchy

std::vector<Transform*>& World::SiblingsOf(const Transform& transform) {
    // The list that holds this transform: its parent's children, or the roots of its scene. The
    // answer depends on parent_ and sceneHandle_, so callers must remove a transform from its old
    // list before changing either.
    if (transform.parent_ != nullptr) return transform.parent_->children_;
    SceneData* scene = SceneOf(transform.gameObject().sceneHandle_);
    if (scene == nullptr) throw std::logic_error("object without a scene");
    return scene->roots;
}

void World::Reparent(Transform& child, Transform* parent) {
    std::erase(SiblingsOf(child), &child);
    child.parent_ = parent;
    child.Touch();
    if (parent != nullptr) {
        parent->children_.push_back(&child);
        // A child follows its new parent into that parent's scene, with its whole subtree. Without
        // a parent it becomes the last root of the scene it is already in.
        const int parentScene = parent->gameObject().sceneHandle_;
        if (parentScene != child.gameObject().sceneHandle_)
            SetSceneRecursive(child.gameObject(), parentScene);
    } else {
        SiblingsOf(child).push_back(&child);
    }
}

void World::SetSceneRecursive(GameObject& object, int sceneHandle) {
    object.sceneHandle_ = sceneHandle;
    // Scene order is part of the sort key, so behaviours listed under the old scene may now be in
    // the wrong place. The flag defers the work to the next sort, as a list may be being walked
    // right now.
    frameListsUnsorted_ = true;
    for (Transform* child : object.transform_->children_)
        SetSceneRecursive(child->gameObject(), sceneHandle);
}

void World::MoveGameObjectToScene(GameObject& object, Scene scene) {
    SceneData* target = SceneOf(scene.handle());
    if (target == nullptr || !object.IsAlive()) return;
    if (object.transform_->parent_ != nullptr) {
        Log::Error("only root objects can move to another scene: '" + object.name + "'");
        return;
    }
    if (object.sceneHandle_ == target->handle) return;
    // Has to come before SetSceneRecursive: once the handle changes, SiblingsOf would return the
    // new scene's roots and the old list would keep its pointer.
    std::erase(SiblingsOf(*object.transform_), object.transform_);
    target->roots.push_back(object.transform_);
    SetSceneRecursive(object, target->handle);
}

// ---------------------------------------------------------------- scenes

Scene World::CreateScene(std::string name, int buildIndex, std::string path) {
    SceneData scene;
    scene.handle = nextSceneHandle_++;
    scene.name = std::move(name);
    scene.path = std::move(path);
    scene.buildIndex = buildIndex;
    scene.order = nextSceneOrder_++;
    // The keep-across-loads scene stays last in scene order.
    auto position = std::find_if(scenes_.begin(), scenes_.end(),
                                 [](const SceneData& s) { return s.order == kDontDestroyOrder; });
    const int handle = scene.handle;
    // Handles and orders both count up, so scenes_ stays sorted by order. The handle is saved
    // beforehand because the scene is moved from here.
    scenes_.insert(position, std::move(scene));
    return Scene(handle);
}

void World::SetSceneLoaded(Scene scene, bool loaded) {
    if (SceneData* data = SceneOf(scene.handle())) data->loaded = loaded;
}

bool World::SetActiveScene(Scene scene) {
    const SceneData* data = SceneOf(scene.handle());
    // New objects go to the active scene by default, so it must be loaded, and it cannot be the
    // keep-across-loads scene.
    if (data == nullptr || !data->loaded || data->handle == dontDestroyScene_) return false;
    activeScene_ = data->handle;
    return true;
}

std::vector<Scene> World::scenes() const {
    std::vector<Scene> list;
    for (const SceneData& scene : scenes_) {
        if (scene.handle != dontDestroyScene_) list.emplace_back(scene.handle);
    }
    return list;
}

void World::CloseScene(Scene scene) {
    SceneData* data = SceneOf(scene.handle());
    if (data == nullptr) return;
    // Callbacks may create objects in the closing scene; a few rounds catch them.
    for (int round = 0; round < 8; ++round) {
        // Looked up again in each round, because callbacks may create or close scenes and so move
        // or remove this entry.
        data = SceneOf(scene.handle());
        if (data == nullptr || data->roots.empty()) break;
        // A copy is needed, since DestroyObjectNow removes each root from data->roots.
        std::vector<Ref<GameObject>> roots;
        for (Transform* root : data->roots)
            roots.emplace_back(root->gameObject());
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* object = root.Get()) DestroyObjectNow(*object);
        }
    }
    std::erase_if(scenes_, [&](const SceneData& s) { return s.handle == scene.handle(); });
    if (dontDestroyScene_ == scene.handle()) dontDestroyScene_ = 0;
    if (activeScene_ == scene.handle()) {
        // The first loaded scene in order takes over. If there is none the handle stays 0, and
        // CreateGameObject makes a new scene when it is next called.
        activeScene_ = 0;
        for (const SceneData& s : scenes_) {
            if (s.handle != dontDestroyScene_ && s.loaded) {
                activeScene_ = s.handle;
                break;
            }
        }
    }
}

const World::SceneData* World::FindScene(int handle) const {
    for (const SceneData& scene : scenes_) {
        if (scene.handle == handle) return &scene;
    }
    return nullptr;
}

World::SceneData* World::SceneOf(int handle) {
    return const_cast<SceneData*>(FindScene(handle));
}

std::uint64_t World::SceneOrder(int handle) const {
    const SceneData* scene = FindScene(handle);
    return scene != nullptr ? scene->order : kDontDestroyOrder;
}

// ---------------------------------------------------------------- frame lists

void World::AddToFrameLists(MonoBehaviour& behaviour) {
    for (int list = 0; list < kFrameListCount; ++list) {
        const MonoBehaviour::FrameCall call = behaviour.frameCalls_->byList[list];
        // A null call means that the behaviour's type has nothing to run in this list, so it takes
        // no entry there.
        if (call == nullptr) continue;
        std::vector<MonoBehaviour::FrameEntry>& entries = frameLists_[list];
        // Appending keeps the list sorted unless the newcomer belongs before the last entry
        // (an earlier scene, or an older behaviour that starts late).
        if (!entries.empty()) {
            const MonoBehaviour* last = entries.back().behaviour;
            // A null last entry is the hole of a destroyed behaviour with no key to compare, so a
            // sort is requested to be sure. Example in one scene: behind serials 3 and 7 a late
            // starter with serial 5 must go between them.
            if (last == nullptr || FrameKey(behaviour) < FrameKey(*last)) frameListsUnsorted_ = true;
        }
        behaviour.listIndex_[list] = static_cast<std::uint32_t>(entries.size());
        // The entry keeps its slot even when the behaviour is disabled; SetActiveAndEnabled fills
        // in the call later.
        entries.push_back({&behaviour, behaviour.activeAndEnabled_ ? call : nullptr});
    }
}

std::pair<std::uint64_t, std::uint64_t> World::OrderOf(const GameObject& object) const {
    return {SceneOrder(object.sceneHandle_), object.serial_};
}

std::pair<std::uint64_t, std::uint64_t> World::FrameKey(const MonoBehaviour& behaviour) const {
    // Pairs compare scene first and creation second: scene order 2 with serial 9 runs before scene
    // order 3 with serial 1.
    return {SceneOrder(behaviour.gameObject().sceneHandle_), behaviour.serial_};
}

void World::RemoveFromFrameLists(MonoBehaviour& behaviour) {
    for (int list = 0; list < kFrameListCount; ++list) {
        std::uint32_t& index = behaviour.listIndex_[list];
        if (index == UINT32_MAX) continue;
        // Blanked, not erased: RunList may be walking this list and holds its data pointer and
        // count. It skips the null call, and SortFrameLists removes the hole later.
        frameLists_[list][index] = {};
        index = UINT32_MAX;
        frameListsHoles_ = true;
    }
}

void World::SortFrameLists() {
    for (int list = 0; list < kFrameListCount; ++list) {
        std::vector<MonoBehaviour::FrameEntry>& entries = frameLists_[list];
        // Removing holes keeps the order, so the costlier sort below runs only when the order is
        // in doubt. This must not be called during RunList, since it moves entries.
        std::erase_if(entries,
                      [](const MonoBehaviour::FrameEntry& entry) { return entry.behaviour == nullptr; });
        if (frameListsUnsorted_) {
            // The keys are computed once per entry, because each FrameKey searches the scene list
            // and a sort compares every entry several times.
            std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, MonoBehaviour::FrameEntry>> keyed;
            keyed.reserve(entries.size());
            for (const MonoBehaviour::FrameEntry& entry : entries)
                keyed.push_back({FrameKey(*entry.behaviour), entry});
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i)
                entries[i] = keyed[i].second;
        }
        // Entries may have moved, and enabling or removing a behaviour goes through listIndex_, so
        // the indices are written again.
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].behaviour->listIndex_[list] = static_cast<std::uint32_t>(i);
    }
    frameListsUnsorted_ = false;
    frameListsHoles_ = false;
}

// ---------------------------------------------------------------- application events

namespace {
template <class F>
void ForEachActiveBehaviour(const std::vector<World::SceneData>& scenes,
                            const std::vector<std::unique_ptr<GameObject>>& objects, const char* name,
                            F&& call) {
    // The targets are gathered in scene and creation order before the first call, because a
    // callback may create or destroy objects and change the vectors being walked.
    std::vector<Ref<MonoBehaviour>> targets;
    for (const World::SceneData& scene : scenes) {
        for (const auto& object : objects) {
            if (!object || object->scene().handle() != scene.handle || !object->activeInHierarchy()) continue;
            for (const Ref<MonoBehaviour>& behaviour : BehavioursOf(*object))
                targets.push_back(behaviour);
        }
    }
    for (const Ref<MonoBehaviour>& entry : targets) {
        MonoBehaviour* behaviour = entry.Get();
        // Tested again at its turn: an earlier callback may have destroyed or disabled this one.
        // Behaviours created meanwhile are not called.
        if (behaviour != nullptr && behaviour->isActiveAndEnabled())
            Guarded(name, *behaviour, [&] { call(*behaviour); });
    }
}
} // namespace

void World::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour(scenes_, objects_, "OnApplicationPause",
                           [&](MonoBehaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachActiveBehaviour(scenes_, objects_, "OnApplicationFocus",
                           [&](MonoBehaviour& b) { b.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    // Only notifies. Nothing is destroyed here; OnDisable and OnDestroy follow when the scenes are
    // closed or the world is destructed.
    ForEachActiveBehaviour(scenes_, objects_, "OnApplicationQuit",
                           [](MonoBehaviour& b) { b.OnApplicationQuit(); });
}

} // namespace Engine
