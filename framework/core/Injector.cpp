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
    const std::type_info& info = typeid(object);
    for (const Recent& recent : _recent)
        if (recent.type == &info) return *recent.fields;
    const std::type_index type(info);
    auto found = _fieldsMap.find(type);
    if (found == _fieldsMap.end()) {
        const auto* marked = dynamic_cast<const Injectable*>(&object);
        found = _fieldsMap.emplace(type, marked ? marked->InjectFields() : InjectFieldList{}).first;
    }
    _recent[_nextRecent] = {&info, &found->second};
    _nextRecent = (_nextRecent + 1) % kRecentTypes;
    return found->second;
}

} // namespace Injection
