#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Scenes by build index, from content/scenes/build.json:
//     {"scenes": ["Start", "Hotel1", ...],  (index 0 is the start scene; "Start" is Start.json)
//      "developer": ["TestDemo"]}           (optional: built but never numbered, so the game's
//                                            flow, which counts and numbers scenes, never
//                                            reaches them; loaded by name, build index -1)
// An async load reads the file on the next frame, builds its objects inactive, waits for
// allowSceneActivation, then (Single mode) closes every other scene but the kept one,
// activates the new objects (Awake, OnEnable), raises sceneLoaded, and completes; the
// objects Start at the next frame. Works on the current world.
class SceneManager {
public:
    // Raised after the loaded scene's Awake/OnEnable, before its Start.
    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    // Reads the build list again (from Application::contentPath()/scenes/build.json).
    static void ReloadBuildList();
    // The numbered scenes (developer scenes are not counted).
    static int sceneCountInBuildSettings();
    static bool IsDeveloperScene(std::string_view name);
    static std::string ScenePathByBuildIndex(int buildIndex);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The scene of that build index built from a text delivered apart from the build (a
    // downloaded bundle's copy of it), as the build's own file would be.
    static std::shared_ptr<AsyncOperation> LoadSceneFromTextAsync(int buildIndex, std::string sceneText,
                                                                  LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (the whole load happens inside the call). False when it failed (logged).
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Closes the scene on the next frame (OnDisable, OnDestroy of its objects). The last
    // loaded scene cannot be unloaded: that operation fails at once, logged.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneByName(std::string_view name);
};

} // namespace Engine
