#pragma once

#include <array>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "framework/core/Inject.h"

namespace Injection {

class Context;

// Fills the marked fields of objects from one context. Each type's field list is asked for
// once and kept in this injector (every child context has its own injector and cache).
class Injector : public Engine::Object {
public:
    explicit Injector(Context& context);

    // Every marked field is overwritten with the context's object of exactly the field's
    // type; a type the context lacks throws MissingTypeError, leaving the earlier fields set.
    void Inject(Engine::Object& object);
    // A null object is passed over.
    void Inject(Engine::Object* object);

    std::size_t CachedTypeCount() const { return _fieldsMap.size(); }

private:
    const InjectFieldList& FieldsOf(const Engine::Object& object);

    // The last few types injected, by their type_info's address: a state machine switching among
    // a handful of state types finds its list without hashing the type's name.
    struct Recent {
        const std::type_info* type = nullptr;
        const InjectFieldList* fields = nullptr;
    };
    static constexpr std::size_t kRecentTypes = 8;

    Context* _context;
    std::unordered_map<std::type_index, InjectFieldList> _fieldsMap; // nodes: the lists never move
    std::array<Recent, kRecentTypes> _recent{};
    std::size_t _nextRecent = 0;
};

} // namespace Injection
