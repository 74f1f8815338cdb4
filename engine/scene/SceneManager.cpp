/*
 * Reads the build's scene list and loads, switches and unloads scenes. A load finds its scene by
 * number or name, prepares it as inactive objects in the world, then activates it, which in single
 * mode first closes the other scenes. The async calls run these steps in a coroutine from the next
 * frame on and report through a shared AsyncOperation; LoadScene runs them before it returns. The
 * scene list is shared by all of them, read on first use and again when the content folder
 * changes.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>
#include <variant>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/json/JsonLimits.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneSerializer.h"

namespace Engine {
namespace {

// A position in names is the build index, so entries must not be removed or reordered. readFrom
// remembers the folder the list came from, to notice when it changes.
struct BuildList {
    bool read = false;
    std::filesystem::path readFrom;
    std::vector<std::string> names;
    std::vector<std::string> developer; // built, never numbered: loaded by name only
};

BuildList& List() {
    static BuildList list;
    return list;
}

std::filesystem::path ScenesFolder() {
    return Application::contentPath() / "scenes";
}

void ReadBuildList() {
    BuildList& list = List();
    list = BuildList{};
    // Set before the file is opened, so a missing or malformed list is reported once and then
    // stays empty, instead of being read again on every lookup.
    list.read = true;
    list.readFrom = ScenesFolder();
    const std::filesystem::path file = list.readFrom / "build.json";
    std::ifstream in(file);
    if (!in) {
        Log::Error("scene list missing: " + file.string());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions: bad text gives a discarded value, which the next check catches.
    const Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.contains("scenes") || !json["scenes"].is_array()) {
        Log::Error("scene list " + file.string() + " must be {\"scenes\": [names...]}");
        return;
    }
    // Names become file names: keep them plain. A bad one keeps its place (empty), so the
    // numbers of the others do not move.
    const auto plain = [&file](const Json& name) {
        const std::string text = name.is_string() ? name.get<std::string>() : std::string{};
        if (text.empty() || text.find('/') != std::string::npos || text.find("..") != std::string::npos) {
            Log::Error("scene list " + file.string() + ": bad scene name " + name.dump());
            return std::string{};
        }
        return text;
    };
    // With "Menu", "a/b", "Hotel" the list becomes "Menu", empty, "Hotel", and Hotel keeps index
    // 2.
    for (const Json& name : json["scenes"]) list.names.push_back(plain(name));
    if (!json.contains("developer")) return;
    if (!json["developer"].is_array()) {
        Log::Error("scene list " + file.string() + ": \"developer\" must be a list of names");
        return;
    }
    // Bad names are dropped here, as no number depends on the position.
    for (const Json& name : json["developer"])
        if (std::string text = plain(name); !text.empty()) list.developer.push_back(std::move(text));
}

// Lookups go through here, so a changed content folder takes effect on the next one. A reload
// refills the same object, so a reference held across it shows the new names.
const BuildList& CurrentList() {
    if (!List().read || List().readFrom != ScenesFolder()) ReadBuildList();
    return List();
}

// A scene file holding more objects than this is refused before anything is built (the
// largest hotel holds a few thousand).
constexpr std::size_t kMaxSceneObjects = 50'000;

// The objects of a scene's roots and all their children, counted without recursion.
std::size_t CountObjects(const Json& roots) {
    // The stack holds lists still to be counted, so deep nesting costs heap memory and not call
    // stack. A root with two children counts 1, pushes the children's list, then counts 2 more: 3.
    // An entry that is not an object counts too.
    std::size_t count = 0;
    std::vector<const Json*> open{&roots};
    while (!open.empty()) {
        const Json* list = open.back();
        open.pop_back();
        for (const Json& object : *list) {
            ++count;
            if (!object.is_object()) continue;
            const auto children = object.find("children");
            if (children != object.end() && children->is_array()) open.push_back(&*children);
        }
    }
    return count;
}

// A scene read from its file and built, its objects still inactive.
struct PreparedScene {
    // The root pointers given to the serializer point into file, which is therefore kept together
    // with what was built from it.
    Scene scene;
    SceneSerializer::Built built;
    Json file;
};

// A scene of the build: its name and build index (-1 for a developer scene).
struct BuiltScene {
    std::string name;
    int buildIndex = -1;
};

// The slot of a bad name counts as no scene, the same as a number out of range.
std::optional<BuiltScene> Numbered(int buildIndex) {
    const BuildList& list = CurrentList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.names.size()) ||
        list.names[static_cast<std::size_t>(buildIndex)].empty()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return std::nullopt;
    }
    return BuiltScene{list.names[static_cast<std::size_t>(buildIndex)], buildIndex};
}

// Numbered scenes are searched first, so a name in both lists loads with its build index; a
// repeated name gets its lowest one.
std::optional<BuiltScene> Named(std::string_view name) {
    const BuildList& list = CurrentList();
    for (std::size_t i = 0; i < list.names.size(); ++i)
        if (list.names[i] == name) return BuiltScene{list.names[i], static_cast<int>(i)};
    for (const std::string& developer : list.developer)
        if (developer == name) return BuiltScene{developer, -1};
    Log::Error("no scene named \"" + std::string(name) + "\" in the build list");
    return std::nullopt;
}

// Builds the scene from the given text (none: its file in the build).
std::optional<PreparedScene> Prepare(const BuiltScene& built, const std::optional<std::string>& sceneText = std::nullopt) {
    const std::string& name = built.name;
    const int buildIndex = built.buildIndex;
    const std::filesystem::path file = ScenesFolder() / (name + ".json");
    std::string text;
    bool read = true;
    if (sceneText) {
        text = *sceneText;
    } else {
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        text = content.str();
        // Copying through the buffer leaves the stream's own state alone, so this tells whether
        // the file could be opened. An empty file counts as read and is turned away further down.
        read = static_cast<bool>(in);
    }
    const std::string source = sceneText ? "downloaded scene " + name : "scene file " + file.string();
    PreparedScene prepared;
    if (read) {
        // Checked on the raw text, before the parser spends memory on a tree.
        if (const std::optional<std::string> exceeded = JsonLimits::Exceeded(text, JsonLimits::kScene)) {
            Log::Error(source + " is refused: " + *exceeded);
            return std::nullopt;
        }
    }
    // An unreadable file becomes JSON null, which is no object, so the check below reports missing
    // and malformed files alike.
    prepared.file = read ? Json::parse(text, nullptr, false) : Json(nullptr);
    if (!prepared.file.is_object() || !prepared.file.contains("roots") ||
        !prepared.file["roots"].is_array()) {
        Log::Error(source + " is missing or not {\"name\", \"roots\": [...]}");
        return std::nullopt;
    }
    // Refused before the scene is created, so there is nothing to close again.
    if (const std::size_t objects = CountObjects(prepared.file["roots"]); objects > kMaxSceneObjects) {
        Log::Error(source + " is refused: it holds " + std::to_string(objects) + " objects, more than the " +
                   std::to_string(kMaxSceneObjects) + " allowed");
        return std::nullopt;
    }
    World& world = World::Require();
    // The name comes from the build list, not from the file's "name". From here on the scene
    // exists in the world though not yet marked as loaded, so whoever gives up on it later has to
    // close it.
    prepared.scene = world.CreateScene(name, buildIndex, "scenes/" + name + ".json");
    std::vector<const Json*> roots;
    for (const Json& root : prepared.file["roots"])
        roots.push_back(&root);
    prepared.built = SceneSerializer::Build(roots, prepared.scene, "scene " + name);
    return prepared;
}

// A listener's exception is logged; the load still completes.
template <class... Args> void Raise(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    // The argument types are taken from the event alone, so callers may pass anything that
    // converts to them.
    try {
        event.Invoke(args...);
    } catch (const std::exception& error) {
        Log::Exception(std::string("scene event listener: ") + error.what());
    }
}

// The order matters: in single mode the old scenes are closed before the new one is marked loaded
// and made active, and its objects wake last, when the world already shows the new state. An
// additive load leaves the active scene as it is.
void Activate(PreparedScene& prepared, LoadSceneMode mode) {
    World& world = World::Require();
    if (mode == LoadSceneMode::Single) {
        for (const Scene other : world.scenes()) {
            // Scenes still waiting for activation are closed too; their LoadRoutine notices when
            // it resumes.
            if (other == prepared.scene) continue;
            world.CloseScene(other);
            NavMesh::ForgetScene(other);
            Raise(SceneManager::sceneUnloaded, other);
        }
    }
    world.SetSceneLoaded(prepared.scene, true);
    if (mode == LoadSceneMode::Single) {
        // Read after the loop above, so this is what the world calls active once the others are
        // closed, not necessarily the scene that was active when the load began.
        const Scene previous = world.activeScene();
        world.SetActiveScene(prepared.scene);
        Raise(SceneManager::activeSceneChanged, previous, prepared.scene);
    }
    // The walking surface is ready before the scene's characters wake.
    NavMesh::BakeScene(prepared.scene, prepared.built.roots);
    // The objects wake before sceneLoaded is raised, so its listeners meet a running scene.
    SceneSerializer::Activate(prepared.built);
    Raise(SceneManager::sceneLoaded, prepared.scene, mode);
}

// A numbered scene is looked up when the load starts, on the next frame; a developer scene
// comes found by name.
Coroutine LoadRoutine(std::shared_ptr<AsyncOperation> operation, std::variant<int, BuiltScene> scene,
                      LoadSceneMode mode, std::optional<std::string> sceneText) {
    // Gives the caller a frame to clear allowSceneActivation or add callbacks before any work is
    // done.
    co_await NextFrame();
    const std::optional<BuiltScene> built =
        std::holds_alternative<int>(scene) ? Numbered(std::get<int>(scene)) : std::get<BuiltScene>(scene);
    std::optional<PreparedScene> prepared;
    // Reading, parsing and building all happen within this one step; only the activation can be
    // held back.
    if (built) prepared = Prepare(*built, sceneText);
    if (!prepared) {
        operation->Complete(false);
        co_return;
    }
    operation->SetProgress(0.9f);
    if (!operation->allowSceneActivation) {
        // A plain pointer keeps the lambda trivial (see CheckPredicateTemporary); the frame owns the
        // operation.
        AsyncOperation* waiting = operation.get();
        co_await WaitUntil([waiting] { return waiting->allowSceneActivation; });
    }
    // During the wait another single load or an unload may have closed this scene, so its objects
    // must not be touched before this check.
    if (!prepared->scene.IsValid()) {
        operation->Complete(false); // closed while it waited
        co_return;
    }
    // A downloaded level too large to walk is refused before anything of it wakes (a built-in
    // one plays on without a mesh, as its bake reports).
    if (sceneText && prepared->scene.buildIndex() > 0) {
        if (const std::string tooLarge = NavMesh::SceneTooLarge(prepared->built.roots); !tooLarge.empty()) {
            Log::Error("downloaded scene " + prepared->scene.name() + " is refused: " + tooLarge);
            // The scene was built but never activated, so it is closed without sceneLoaded or
            // sceneUnloaded being raised.
            World::Require().CloseScene(prepared->scene);
            operation->Complete(false);
            co_return;
        }
    }
    Activate(*prepared, mode);
    // Last, so completion callbacks run after the objects woke and the sceneLoaded listeners were
    // called.
    operation->Complete(true);
}

Coroutine UnloadRoutine(std::shared_ptr<AsyncOperation> operation, Scene scene) {
    co_await NextFrame();
    // Asked again, because the scene may have been closed since the request a frame ago.
    if (!scene.IsValid()) {
        operation->Complete(false);
        co_return;
    }
    World::Require().CloseScene(scene);
    NavMesh::ForgetScene(scene);
    // Raised after the close: listeners get the handle of a scene that is already gone and can use
    // it only to tell which one it was.
    Raise(SceneManager::sceneUnloaded, scene);
    operation->Complete(true);
}

// An operation that is already done, so callers get an object instead of null and a callback added
// to it runs at once.
std::shared_ptr<AsyncOperation> Failed() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete(false);
    return operation;
}

} // namespace

// Reads again even when the folder is the same, which picks up an edited list or one that was
// missing before.
void SceneManager::ReloadBuildList() {
    ReadBuildList();
}

// Slots of bad names are included, so valid indices stay below this count; developer scenes are
// not.
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(CurrentList().names.size());
}

bool SceneManager::IsDeveloperScene(std::string_view name) {
    const std::vector<std::string>& developer = CurrentList().developer;
    return std::find(developer.begin(), developer.end(), name) != developer.end();
}

std::string SceneManager::ScenePathByBuildIndex(int buildIndex) {
    const BuildList& list = CurrentList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.names.size())) return {};
    return "scenes/" + list.names[static_cast<std::size_t>(buildIndex)] + ".json";
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // A wrong index is found only when the coroutine runs, so the failure shows on the operation a
    // frame later, not in this call.
    StartTask(LoadRoutine(operation, buildIndex, mode, std::nullopt));
    return operation;
}

// The text replaces only the scene's file. The index must still be in the build list, which gives
// the scene its name.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneFromTextAsync(int buildIndex, std::string sceneText,
                                                                     LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    StartTask(LoadRoutine(operation, buildIndex, mode, std::move(sceneText)));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // Looked up right away, so an unknown name fails in this call. The result is a copy, which a
    // later reload of the list does not change.
    std::optional<BuiltScene> built = Named(name);
    if (!built) return Failed();
    auto operation = std::make_shared<AsyncOperation>();
    StartTask(LoadRoutine(operation, std::move(*built), mode, std::nullopt));
    return operation;
}

namespace {

// The same two steps as the coroutine without the waits: in single mode the caller's own scene is
// closed before this returns.
bool LoadAtOnce(const std::optional<BuiltScene>& built, LoadSceneMode mode) {
    if (!built) return false;
    std::optional<PreparedScene> prepared = Prepare(*built);
    if (!prepared) return false;
    Activate(*prepared, mode);
    return true;
}

} // namespace

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadAtOnce(Numbered(buildIndex), mode);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadAtOnce(Named(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // An index with no loaded scene gives an invalid Scene, which the overload below logs and
    // fails.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid()) {
        Log::Error("cannot unload a scene that is not loaded");
        return Failed();
    }
    // Only loaded scenes count. With A loaded and B still held back from activation, unloading A
    // finds 0 others and is refused; once B is active it finds 1 and goes ahead.
    int others = 0;
    for (const Scene loaded : World::Require().scenes())
        others += loaded != scene && loaded.isLoaded() ? 1 : 0;
    if (others == 0) {
        Log::Error("cannot unload '" + scene.name() + "': it is the last loaded scene");
        return Failed();
    }
    auto operation = std::make_shared<AsyncOperation>();
    StartTask(UnloadRoutine(operation, scene));
    return operation;
}

Scene SceneManager::GetActiveScene() {
    return World::Require().activeScene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& world = World::Require();
    const Scene previous = world.activeScene();
    if (!world.SetActiveScene(scene)) return false;
    // Setting the scene that is already active succeeds without an event.
    if (previous != scene) Raise(activeSceneChanged, previous, scene);
    return true;
}

int SceneManager::sceneCount() {
    // Includes scenes that are built but not yet activated, which the lookups by index and by name
    // skip.
    return static_cast<int>(World::Require().scenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    const std::vector<Scene> scenes = World::Require().scenes();
    // An index out of range gives an invalid Scene and no log entry.
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<std::size_t>(index)]
                                                                 : Scene{};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const Scene scene : World::Require().scenes()) {
        // Developer scenes share index -1, so that value finds the first loaded scene carrying it
        // and cannot tell them apart.
        if (scene.buildIndex() == buildIndex && scene.isLoaded()) return scene;
    }
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const Scene scene : World::Require().scenes()) {
        // When the same scene is loaded twice, the first in the world's order is returned.
        if (scene.name() == name && scene.isLoaded()) return scene;
    }
    return {};
}

} // namespace Engine
