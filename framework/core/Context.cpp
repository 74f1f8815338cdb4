#include "framework/core/Context.h"

#include <algorithm>

#include "framework/core/Injector.h"
#include "framework/core/TypeName.h"

namespace Injection {

MissingTypeError::MissingTypeError(std::type_index type)
    : std::out_of_range("Injection: nothing is installed under " + TypeName(type)), _type(type) {}

Context::Context(const Context* parent) {
    if (parent) _objectsMap = parent->_objectsMap;
    Put(typeid(Context), *this);
}

void Context::Put(std::type_index type, Engine::Object& object) {
    const auto found = std::find_if(_objectsMap.begin(), _objectsMap.end(),
                                    [type](const Entry& entry) { return entry.first == type; });
    if (found != _objectsMap.end()) {
        found->second = &object;
    } else {
        _objectsMap.emplace_back(type, &object);
    }
}

void Context::Erase(std::type_index type) {
    std::erase_if(_objectsMap, [type](const Entry& entry) { return entry.first == type; });
}

Engine::Object* Context::Find(std::type_index type) const {
    for (const Entry& entry : _objectsMap) {
        if (entry.first == type) return entry.second;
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
        injector.Inject(*entry.second);
}

void Context::Dispose() {
    const std::vector<Entry> objects = std::exchange(_objectsMap, {});
    for (const Entry& entry : objects) {
        if (entry.second == this) continue;
        if (auto* disposable = dynamic_cast<IDisposable*>(entry.second)) disposable->Dispose();
    }
}

} // namespace Injection
