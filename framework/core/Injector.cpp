#include "framework/core/Injector.h"

#include "framework/core/Context.h"

namespace Injection {

Injector::Injector(Context& context) : _context(&context) {}

void Injector::Inject(Engine::Object* object) {
    if (object) Inject(*object);
}

void Injector::Inject(Engine::Object& object) {
    for (const InjectField& field : FieldsOf(object))
        field.assign(object, _context->Get(field.type));
}

const InjectFieldList& Injector::FieldsOf(const Engine::Object& object) {
    const std::type_index type(typeid(object));
    auto found = _fieldsMap.find(type);
    if (found == _fieldsMap.end()) {
        const auto* marked = dynamic_cast<const Injectable*>(&object);
        found = _fieldsMap.emplace(type, marked ? marked->InjectFields() : InjectFieldList{}).first;
    }
    return found->second;
}

} // namespace Injection
