#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace Engine {

class MonoBehaviour;
class CoroutineScheduler;

// Where engine systems (physics, navigation, tweens) hook into the frame, after the
// behaviours of that phase have run.
enum class FramePhase { FixedStep, Update, LateUpdate, EndOfFrame };

// The scene objects and the frame loop. One world is current at a time; the static
// object API (GameObject::Create, Destroy, FindObjectOfType...) goes through it.
//
// A frame, in order: time advances (Time, virtual Clock); main-thread queue and
// elapsed delays; Start of behaviours not started yet; fixed steps catching up on
// the fixed clock (FixedUpdate, fixed-step hooks); Start again for objects made in
// fixed steps; Update; coroutines; LateUpdate; end of frame (deferred destroys,
// wait-for-end-of-frame routines). Everywhere the order is open it is scene order,
// then creation order.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or null; a new world becomes current when there is none.
    static World* Current();
    // The current world; throws std::logic_error when there is none.
    static World& Require();
    void MakeCurrent();

    // Runs one frame lasting unscaledDeltaSeconds of real time (scaled by Time::timeScale).
    void RunFrame(float unscaledDeltaSeconds);
    int frameCount() const { return frameCount_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }

    // A hook runs once per phase per frame (FixedStep: once per fixed step). Returns an id.
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Objects
    Ref<GameObject> CreateGameObject(std::string name);
    // Created at the root of the given scene, active or inactive (loaders build trees inactive).
    Ref<GameObject> CreateGameObject(std::string name, Scene scene, bool active);
    void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    void DestroyImmediate(SceneObject* object);
    void DontDestroyOnLoad(GameObject& object);
    Ref<GameObject> Find(std::string_view nameOrPath) const;
    std::vector<Ref<GameObject>> FindWithTag(std::string_view tag) const;
    SceneObject* FindFirst(SceneObject::TypeMatch match, bool includeInactive) const;
    // Where an object stands in the engine's order: its scene's order, then creation order.
    std::pair<std::uint64_t, std::uint64_t> OrderOf(const GameObject& object) const;
    std::vector<SceneObject*> FindAll(SceneObject::TypeMatch match, bool includeInactive) const;
    std::size_t objectCount() const;

    // Scenes
    Scene CreateScene(std::string name, int buildIndex = -1, std::string path = {});
    void SetSceneLoaded(Scene scene, bool loaded);
    Scene activeScene() const { return Scene(activeScene_); }
    bool SetActiveScene(Scene scene);
    // Loaded and loading scenes in scene order, without the keep-across-loads scene.
    std::vector<Scene> scenes() const;
    Scene dontDestroyOnLoadScene() const { return Scene(dontDestroyScene_); }
    void MoveGameObjectToScene(GameObject& object, Scene scene);
    // Destroys the scene's objects at once (OnDisable, OnDestroy) and forgets the scene.
    void CloseScene(Scene scene);

    // Application events go to every active, enabled behaviour in scene order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    CoroutineScheduler& coroutines() { return *coroutines_; }

    // An engine system (physics...) that lives as long as this world: made on first use
    // (T's constructor takes the world), destroyed after the world's objects.
    template <class T> T& System() {
        for (const auto& [type, system] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*system);
        }
        auto made = std::make_unique<T>(*this);
        T& system = *made;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return system;
    }
    // The system if it was made, else null.
    template <class T> T* FindSystem() const {
        for (const auto& [type, system] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        }
        return nullptr;
    }

    // Scene data read through Scene handles.
    struct SceneData {
        int handle = 0;
        std::string name;
        std::string path;
        int buildIndex = -1;
        bool loaded = false;
        std::uint64_t order = 0;
        std::vector<Transform*> roots; // sibling order
    };
    const SceneData* FindScene(int handle) const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class Component;

    // Lifecycle
    void OnAttached(GameObject& object, Component& component);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnActiveChanged(GameObject& object);
    void RefreshHierarchy(GameObject& root);
    void Enable(MonoBehaviour& behaviour);
    void Disable(MonoBehaviour& behaviour);
    void SetActiveAndEnabled(MonoBehaviour& behaviour, bool on);
    void QueueStart(MonoBehaviour& behaviour);
    void RunStartPass();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestroys();
    void FreeGraveyard();

    // Hierarchy
    void Reparent(Transform& child, Transform* parent);
    std::vector<Transform*>& SiblingsOf(const Transform& transform);
    SceneData* SceneOf(int handle);
    void SetSceneRecursive(GameObject& object, int sceneHandle);
    std::uint64_t SceneOrder(int handle) const;

    // Frame lists
    void AddToFrameLists(MonoBehaviour& behaviour);
    void RemoveFromFrameLists(MonoBehaviour& behaviour);
    void SortFrameLists();
    std::pair<std::uint64_t, std::uint64_t> FrameKey(const MonoBehaviour& behaviour) const; // scene, creation
    void CompactObjects();
    void RunHooks(FramePhase phase);
    void RunList(int list, const char* name);
    void FixedSteps();

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct TimedDestroy {
        Ref<SceneObject> object;
        double dueTime;
    };

    std::vector<std::unique_ptr<GameObject>> objects_; // creation order; null slots compacted
    std::vector<std::unique_ptr<Object>> graveyard_;   // destroyed, freed at end of frame
    std::vector<SceneData> scenes_;                    // scene order
    // Update, LateUpdate, FixedUpdate. An entry's call is null while its behaviour is not active
    // and enabled, so the walk passes over it without reading the behaviour; a destroyed
    // behaviour's entry is all null until the list is compacted.
    std::vector<MonoBehaviour::FrameEntry> frameLists_[MonoBehaviour::kFrameListCount];
    std::vector<Ref<MonoBehaviour>> pendingStart_;
    std::vector<Ref<SceneObject>> pendingDestroys_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Hook> hooks_;
    std::unique_ptr<CoroutineScheduler> coroutines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Object>>> systems_;

    int activeScene_ = 0;
    int dontDestroyScene_ = 0;
    int nextSceneHandle_ = 1;
    std::uint64_t nextSceneOrder_ = 1;
    std::uint64_t nextSerial_ = 1;
    int nextHookId_ = 1;
    bool frameListsUnsorted_ = false;
    bool frameListsHoles_ = false;
    bool objectHoles_ = false;
    int frameCount_ = 0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
};

} // namespace Engine
