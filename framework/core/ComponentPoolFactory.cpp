#include "framework/core/ComponentPoolFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Game::UI::Pool {

namespace {

// The template index of a pooled object's name "<template>_<index>_<number>".
std::optional<int> TemplateIndexOf(const std::string& name) {
    const std::size_t first = name.find('_');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = name.find('_', first + 1);
    const std::string_view part(name.data() + first + 1,
                                (second == std::string::npos ? name.size() : second) - first - 1);
    int index = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return index;
}

// A template's name: its root object's name (else the last part of its path).
std::string TemplateName(const Engine::Template& source) {
    if (const auto* tree = source.tree(); tree && tree->contains("name") && (*tree)["name"].is_string())
        return (*tree)["name"].get<std::string>();
    const std::string& path = source.path();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Scene and template files name the pool "ComponentPoolFactory" with these fields.
const Engine::ComponentRegistration<ComponentPoolFactory> kComponentPoolFactoryType{
    "ComponentPoolFactory", [](Engine::ComponentTypeBuilder<ComponentPoolFactory>& type) {
        type.Field("templates", &ComponentPoolFactory::templates)
            .Field("_count", &ComponentPoolFactory::_count)
            .Field("_content", &ComponentPoolFactory::_content)
            .Field("_poolStorage", &ComponentPoolFactory::_poolStorage);
    }};

int ActiveSceneBuildIndex() {
    Engine::World* world = Engine::World::Current();
    return world ? world->activeScene().buildIndex() : -1;
}

} // namespace

Engine::Template ComponentPoolFactory::InventoryTemplate() const {
    return templates.empty() ? Engine::Template() : templates.front();
}

void ComponentPoolFactory::Awake() {
    if (!_instances.empty()) return;
    for (int i = 0; i < _count; ++i)
        Get<Engine::Transform>();
    ReleaseAllInstances();
}

int ComponentPoolFactory::ChooseTemplate() const {
    const int count = static_cast<int>(templates.size());
    // The third hotel's staff controller pool uses its second template.
    if (gameObject().name == "Controller" && count >= 2) return ActiveSceneBuildIndex() == 3 ? 1 : 0;
    return Engine::Random::Range(0, count);
}

Engine::Ref<Engine::GameObject> ComponentPoolFactory::TakeObject() {
    if (templates.empty()) {
        Engine::Log::Error("ComponentPoolFactory on '" + gameObject().name + "' has no object template");
        return nullptr;
    }
    const int k = ChooseTemplate();
    // Idle objects destroyed by someone else meanwhile are dropped, never handed out.
    std::erase_if(_poollist, [](const poolMdoe& idle) { return !idle.obj; });
    const auto idle =
        std::find_if(_poollist.begin(), _poollist.end(), [k](const poolMdoe& m) { return m.id == k; });
    if (idle != _poollist.end()) {
        Engine::Ref<Engine::GameObject> object = idle->obj;
        _poollist.erase(idle);
        return object;
    }
    return MakeObject(k);
}

Engine::Ref<Engine::GameObject> ComponentPoolFactory::MakeObject(int templateIndex) {
    const Engine::Template& source = templates[static_cast<std::size_t>(templateIndex)];
    Engine::Ref<Engine::GameObject> object = Engine::Instantiate(source);
    if (!object) return nullptr;
    object->name =
        TemplateName(source) + "_" + std::to_string(templateIndex) + "_" + std::to_string(objIndex);
    ++objIndex;
    return object;
}

void ComponentPoolFactory::HandOut(Engine::GameObject& object, int siblingIndex) {
    object.transform().SetParent(_content, false);
    _instances.emplace_back(&object);
    if (!object.activeSelf()) object.SetActive(true);
    if (object.transform().GetSiblingIndex() != siblingIndex)
        object.transform().SetSiblingIndex(siblingIndex);
}

void ComponentPoolFactory::ReleaseObject(Engine::GameObject& object) {
    // By handle: the object is alive, so only a Ref to it carries its handle, and comparing
    // handles spares a table lookup for each of the (possibly hundreds of) objects handed out.
    const Engine::ObjectHandle handle = object.Handle();
    const auto handedOut =
        std::find_if(_instances.begin(), _instances.end(),
                     [handle](const Engine::Ref<Engine::GameObject>& o) { return o.Handle() == handle; });
    if (handedOut == _instances.end()) return;
    _instances.erase(handedOut);
    ParkIdle(object);
}

void ComponentPoolFactory::ParkIdle(Engine::GameObject& object) {
    object.SetActive(false);
    if (_poolStorage) object.transform().SetParent(_poolStorage, false);
    const std::optional<int> id = TemplateIndexOf(object.name);
    if (!id) {
        // Renamed by its owner: its template is unknown, so it cannot be handed out again.
        Engine::Log::Warning("ComponentPoolFactory: '" + object.name +
                             "' does not carry its template index; destroyed");
        Engine::SceneObject::Destroy(&object);
        return;
    }
    _poollist.push_back({*id, object.name, Engine::Ref<Engine::GameObject>(&object)});
}

void ComponentPoolFactory::ReleaseAllInstances() {
    const std::vector<Engine::Ref<Engine::GameObject>> handedOut = std::move(_instances);
    _instances.clear();
    for (const auto& object : handedOut)
        if (object) ParkIdle(*object); // destroyed entries are simply forgotten
}

void ComponentPoolFactory::Dispose() {
    ReleaseAllInstances();
    for (const poolMdoe& idle : _poollist)
        if (idle.obj) Engine::SceneObject::Destroy(idle.obj);
    _poollist.clear();
}

} // namespace Game::UI::Pool
