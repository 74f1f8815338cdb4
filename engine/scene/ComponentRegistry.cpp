/*
 * Keeps the one list of component types and finds them by name or by C++ type. Registration adds
 * or replaces an entry, its builder then fills in the fields, and lookups walk the list in order
 * of registration.
 */
#include "engine/scene/ComponentRegistry.h"

#include <deque>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// A deque keeps descriptions in place while more types register.
std::deque<ComponentType>& Types() {
    static std::deque<ComponentType> types;
    return types;
}

} // namespace

const ComponentField* ComponentType::FindField(std::string_view fieldName) const {
    for (const ComponentField& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      const MonoBehaviour::FrameCalls& frameCalls,
                                      std::function<std::unique_ptr<Component>()> create) {
    for (ComponentType& existing : Types()) {
        if (existing.name == name || existing.type == type) {
            // The same name with the same type is a plain repeat and stays silent; a clash in
            // either one is logged.
            if (existing.type != type || existing.name != name) {
                Log::Warning("component type \"" + name + "\" replaces the registration of \"" +
                             existing.name + "\"");
            }
            // Overwritten in place, so pointers handed out earlier now show the new description.
            // Its fields start empty, and only the address of frameCalls is kept, so that object
            // must outlive the entry.
            existing = ComponentType{std::move(name), type, &frameCalls, std::move(create), {}};
            return existing;
        }
    }
    return Types().emplace_back(ComponentType{std::move(name), type, &frameCalls, std::move(create), {}});
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    for (const ComponentType& type : Types()) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    for (const ComponentType& entry : Types()) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

} // namespace Engine
