/*
 * Lends scene objects out and takes them back through two linked records: a slot list with a
 * handle-to-slot map for objects that are out, and one queue per template for idle ones. Get goes
 * through TakeObject, which reuses or builds an object, and then HandOut, which records it.
 * Release goes through ReleaseObject to ParkIdle, which finds the queue from the index in the
 * object's name, so that name must not change while the object belongs to the pool. Slot list, map
 * and released-slot count have to change together.
 */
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
    // For "Coin_2_17" the underscores are at 4 and 6, so the part is "2" and the result 2. A name
    // that ends after the index, such as "Coin_2", is read to its end.
    const std::string_view part(name.data() + first + 1,
                                (second == std::string::npos ? name.size() : second) - first - 1);
    int index = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
    // The whole part must be a number: "2b" stops early and is refused, as is a value too large
    // for int.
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

// Released slots tolerated beyond the objects still out before they are closed up.
constexpr std::size_t kSlackSlots = 16;

// Without a current world the result is -1, which matches no scene, so ChooseTemplate then falls
// back to the first template for the controller pool.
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
    // All the objects stay out until the loop ends; releasing each one inside it would let the
    // next Get reuse it, and fewer than _count would be made.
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
    // ParkIdle grows _poollist only as far as needed, so an index beyond its end means nothing of
    // that template has been parked yet.
    if (static_cast<std::size_t>(k) < _poollist.size()) {
        std::deque<Idle>& idle = _poollist[static_cast<std::size_t>(k)];
        // Idle objects destroyed by someone else meanwhile are dropped, never handed out.
        while (!idle.empty()) {
            Engine::Ref<Engine::GameObject> object = std::move(idle.front().object.obj);
            idle.pop_front();
            if (object) return object;
        }
    }
    return MakeObject(k);
}

Engine::Ref<Engine::GameObject> ComponentPoolFactory::MakeObject(int templateIndex) {
    const Engine::Template& source = templates[static_cast<std::size_t>(templateIndex)];
    Engine::Ref<Engine::GameObject> object = Engine::Instantiate(source);
    if (!object) return nullptr;
    object->name =
        TemplateName(source) + "_" + std::to_string(templateIndex) + "_" + std::to_string(objIndex);
    // One counter serves all templates and is never reset, so no two objects of this pool get the
    // same running number.
    ++objIndex;
    return object;
}

void ComponentPoolFactory::HandOut(Engine::GameObject& object, int siblingIndex) {
    object.transform().SetParent(_content, false);
    // The size before the append is the slot the object is about to take; swapping these two lines
    // would record a slot one too high.
    _instanceAt[object.Handle()] = _instances.size();
    _instances.emplace_back(&object);
    if (!object.activeSelf()) object.SetActive(true);
    if (object.transform().GetSiblingIndex() != siblingIndex)
        object.transform().SetSiblingIndex(siblingIndex);
}

void ComponentPoolFactory::ReleaseObject(Engine::GameObject& object) {
    const auto handedOut = _instanceAt.find(object.Handle());
    // An object that is not out, including one released twice, stops here and so cannot enter an
    // idle queue a second time.
    if (handedOut == _instanceAt.end()) return;
    _instances[handedOut->second] = nullptr;
    _instanceAt.erase(handedOut);
    ++_releasedSlots;
    // With 10 objects still out, the 27th released slot (27 > 10 + 16) triggers the closing up.
    // Released slots are then more than half of the list, so the cost of the walk, spread over the
    // releases before it, stays constant per release.
    if (_releasedSlots > _instanceAt.size() + kSlackSlots) ForgetReleasedSlots();
    ParkIdle(object);
}

// Closes up the slots of released objects, keeping the others in hand-out order.
void ComponentPoolFactory::ForgetReleasedSlots() {
    // kept never passes i, so a move never overwrites a slot still to be read. The slots A, empty,
    // B, empty become A, B, and B's map entry changes from 2 to 1.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _instances.size(); ++i) {
        const Engine::ObjectHandle handle = _instances[i].Handle();
        if (!handle) continue; // released (a destroyed object keeps its handle and its slot)
        _instanceAt[handle] = kept;
        _instances[kept++] = std::move(_instances[i]);
    }
    _instances.resize(kept);
    _releasedSlots = 0;
}

void ComponentPoolFactory::ParkIdle(Engine::GameObject& object) {
    object.SetActive(false);
    if (_poolStorage) object.transform().SetParent(_poolStorage, false);
    const std::optional<int> id = TemplateIndexOf(object.name);
    if (!id || *id < 0) {
        // Renamed by its owner: its template is unknown, so it cannot be handed out again.
        Engine::Log::Warning("ComponentPoolFactory: '" + object.name +
                             "' does not carry its template index; destroyed");
        Engine::SceneObject::Destroy(&object);
        return;
    }
    const auto index = static_cast<std::size_t>(*id);
    // Parking an object of template 2 in an empty list creates queues 0 to 2, the first two of
    // them empty.
    if (index >= _poollist.size()) _poollist.resize(index + 1);
    // The stamp grows with each parking across all queues, which lets IdleObjects merge them into
    // one order by age.
    _poollist[index].push_back({{*id, object.name, Engine::Ref<Engine::GameObject>(&object)}, _parkings++});
}

std::vector<poolMdoe> ComponentPoolFactory::IdleObjects() const {
    // Sorting pointers avoids moving the entries with their strings; they stay valid because
    // nothing changes the queues before the copies are made.
    std::vector<const Idle*> idle;
    for (const std::deque<Idle>& ofTemplate : _poollist)
        for (const Idle& entry : ofTemplate)
            if (entry.object.obj) idle.push_back(&entry);
    std::sort(idle.begin(), idle.end(), [](const Idle* a, const Idle* b) { return a->parked < b->parked; });
    std::vector<poolMdoe> objects;
    objects.reserve(idle.size());
    for (const Idle* entry : idle)
        objects.push_back(entry->object);
    return objects;
}

void ComponentPoolFactory::ReleaseAllInstances() {
    // The list is moved out and the map cleared before any object is parked, so a Release that
    // arrives while one is being deactivated finds no entry and does nothing.
    const std::vector<Engine::Ref<Engine::GameObject>> handedOut = std::move(_instances);
    _instances.clear();
    _instanceAt.clear();
    _releasedSlots = 0;
    for (const auto& object : handedOut)
        if (object) ParkIdle(*object); // destroyed entries and released slots are simply forgotten
}

void ComponentPoolFactory::Dispose() {
    // Objects still out are parked first, so the loop below reaches them through the idle queues
    // as well.
    ReleaseAllInstances();
    for (const std::deque<Idle>& ofTemplate : _poollist)
        for (const Idle& idle : ofTemplate)
            if (idle.object.obj) Engine::SceneObject::Destroy(idle.object.obj);
    _poollist.clear();
}

} // namespace Game::UI::Pool
