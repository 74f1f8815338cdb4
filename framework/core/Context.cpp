#include "framework/core/Context.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/core/FieldListCache.h"
#include "framework/core/Injector.h"
#include "framework/core/TypeName.h"

namespace Injection {

MissingTypeError::MissingTypeError(std::type_index type)
    : std::out_of_range("Injection: nothing is installed under " + TypeName(type)), _type(type) {}

Context::Context(const Context* parent) {
    if (parent) {
        _objectsMap = parent->_objectsMap;
        _fieldLists = parent->_fieldLists;
    } else {
        _fieldLists = std::make_shared<FieldListCache>();
    }
    Put(typeid(Context), *this);
}

bool Context::Entry::IsLive() const {
    return !scene || Engine::ObjectTable::Lookup(scene) != nullptr;
}

void Context::Put(std::type_index type, Engine::Object& object, bool isInterface) {
    const auto* sceneObject = dynamic_cast<const Engine::SceneObject*>(&object);
    const Engine::ObjectHandle scene = sceneObject ? sceneObject->Handle() : Engine::ObjectHandle{};
    const auto found = std::find_if(_objectsMap.begin(), _objectsMap.end(),
                                    [type](const Entry& entry) { return entry.first == type; });
    if (found != _objectsMap.end()) {
        found->second = &object;
        found->scene = scene;
        found->isInterface = isInterface;
    } else {
        _objectsMap.push_back({type, &object, scene, isInterface});
    }
}

void Context::Erase(std::type_index type) {
    std::erase_if(_objectsMap, [type](const Entry& entry) { return entry.first == type; });
}

Engine::Object* Context::Find(std::type_index type) const {
    // Types are nearly always the same type_info object, so a first pass compares only their
    // names' addresses; comparing type_index itself compares the name texts whenever the
    // addresses differ, which is every entry passed over. Each type has at most one entry
    // (Put replaces), so both passes find the same one.
    const char* name = type.name();
    for (const Entry& entry : _objectsMap) {
        if (entry.first.name() == name) return entry.IsLive() ? entry.second : nullptr;
    }
    for (const Entry& entry : _objectsMap) {
        if (entry.first == type) return entry.IsLive() ? entry.second : nullptr;
    }
    return nullptr;
}

Engine::Object& Context::Get(std::type_index type) const {
    if (Engine::Object* object = Find(type)) return *object;
    throw MissingTypeError(type);
}

void Context::ApplyInstall() {
    Injector& injector = Get<Injector>();
    // A copy: injecting only assigns fields, but keep the walk safe against any change.
    const std::vector<Entry> objects = _objectsMap;
    for (const Entry& entry : objects)
        if (!entry.isInterface && entry.IsLive()) injector.Inject(*entry.second);
}

void Context::Dispose() {
    const std::vector<Entry> objects = std::exchange(_objectsMap, {});
    for (const Entry& entry : objects) {
        if (entry.second == this || entry.isInterface || !entry.IsLive()) continue;
        if (auto* disposable = dynamic_cast<IDisposable*>(entry.second)) disposable->Dispose();
    }
}

} // namespace Injection
