/*
 * Fills an object's marked fields by walking its type's cached list and looking each type up in
 * the context.
 */
#include "framework/core/Injector.h"

#include "framework/core/Context.h"
#include "framework/core/FieldListCache.h"

namespace Injection {

Injector::Injector(Context& context) : _context(&context) {}

void Injector::Inject(Engine::Object* object) {
    if (object) Inject(*object);
}

void Injector::Inject(Engine::Object& object) {
    // Get runs before assign, so a missing type throws with this field untouched.
    for (const InjectField& field : _context->FieldLists().Of(object))
        field.assign(object, _context->Get(field.type));
}

std::size_t Injector::CachedTypeCount() const {
    return _context->FieldLists().TypeCount();
}

} // namespace Injection
