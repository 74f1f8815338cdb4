#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/IDisposable.h"
#include "framework/core/Inject.h"

namespace Injection {

class FieldListCache;

// Thrown when a context holds nothing under a type (Get, injection, ApplyInstall).
class MissingTypeError : public std::out_of_range {
public:
    explicit MissingTypeError(std::type_index type);
    std::type_index Type() const { return _type; }

private:
    std::type_index _type;
};

// Maps a type to one object (the last installed wins). Holds non-owning references: every
// object's owner is the one the game's lifecycle names. Scene components (a hotel's level
// view, the start object's components) are held weakly: once destroyed they count as not
// installed, so a hotel switch never leaves an entry pointing at a freed component. A context always holds itself under
// Context. A child context starts as a copy of its parent taken when it is made; later
// changes to either are not seen by the other.
class Context : public Engine::Object, public IDisposable {
public:
    // A root context, or (with a parent) a child context.
    explicit Context(const Context* parent = nullptr);

    // Each object under its own runtime type, and under the interface its class names as
    // `using InstalledAlsoAs = IInterface;` (how a lower folder reaches an object of a folder
    // above it without naming its class).
    template <class... T> void Install(T&... objects) {
        (PutWithInterface(objects), ...);
    }
    void InstallByType(Engine::Object& object, std::type_index type) { Put(type, object); }
    template <class Base, class T>
    requires std::derived_from<T, Base>
    void InstallByType(T& object) { Put(typeid(Base), object); }

    // Removes the entry of each object's runtime type, whichever object it holds, and the entry
    // of the interface its class names.
    template <class... T> void Uninstall(T&... objects) { (EraseWithInterface(objects), ...); }

    Engine::Object& Get(std::type_index type) const;
    template <class T> T& Get() const { return Detail::CastInstalled<T>(Get(typeid(T))); }
    bool Contains(std::type_index type) const { return Find(type) != nullptr; }

    // Injects every held object with the Injector this context holds.
    void ApplyInstall();
    // The marked-field lists of injected types, shared by a root context and its children.
    FieldListCache& FieldLists() const { return *_fieldLists; }

    // Disposes every held disposable object except the context itself, then empties it.
    void Dispose() override;

private:
    struct Entry {
        std::type_index first;
        Engine::Object* second;
        Engine::ObjectHandle scene; // set for scene objects: the entry lives as long as it does
        // A second name of an object held under its own type too: it is injected and disposed
        // through that entry only.
        bool isInterface = false;

        bool IsLive() const;
    };

    static Engine::Object& AsObject(Engine::Object& object) { return object; }
    template <class T> void PutWithInterface(T& object) {
        Put(std::type_index(typeid(object)), AsObject(object));
        if constexpr (requires { typename T::InstalledAlsoAs; }) {
            static_assert(std::derived_from<T, typename T::InstalledAlsoAs>);
            Put(typeid(typename T::InstalledAlsoAs), AsObject(object), true);
        }
    }
    template <class T> void EraseWithInterface(T& object) {
        Erase(std::type_index(typeid(object)));
        if constexpr (requires { typename T::InstalledAlsoAs; }) Erase(typeid(typename T::InstalledAlsoAs));
    }
    void Put(std::type_index type, Engine::Object& object, bool isInterface = false);
    void Erase(std::type_index type);
    Engine::Object* Find(std::type_index type) const;

    // Insertion order, so ApplyInstall and Dispose run in a fixed order.
    std::vector<Entry> _objectsMap;
    std::shared_ptr<FieldListCache> _fieldLists;
};

} // namespace Injection
