#pragma once

#include "engine/core/Object.h"
#include "framework/core/Inject.h"

namespace Injection {

class Context;

// Fills the marked fields of objects from one context. Each type's field list is asked for
// once and kept in the context's family (the root context and its children share the lists).
class Injector : public Engine::Object {
public:
    explicit Injector(Context& context);

    // Every marked field is overwritten with the context's object of exactly the field's
    // type; a type the context lacks throws MissingTypeError, leaving the earlier fields set.
    void Inject(Engine::Object& object);
    // A null object is passed over.
    void Inject(Engine::Object* object);

    // Types whose field lists this injector's context family holds.
    std::size_t CachedTypeCount() const;

private:
    Context* _context;
};

} // namespace Injection
