/*
 * Finds a type's field list first among the recent types by address, then in the map, which asks
 * the object itself on a miss.
 */
#include "framework/core/FieldListCache.h"

namespace Injection {

const InjectFieldList& FieldListCache::Of(const Engine::Object& object) {
    const std::type_info& info = typeid(object);
    for (const Recent& recent : _recent)
        if (recent.type == &info) return *recent.fields;
    const std::type_index type(info);
    auto found = _lists.find(type);
    if (found == _lists.end()) {
        // A type that is not Injectable gets an empty list, stored too, so the cast is not
        // repeated.
        const auto* marked = dynamic_cast<const Injectable*>(&object);
        found = _lists.emplace(type, marked ? marked->InjectFields() : InjectFieldList{}).first;
    }
    _recent[_nextRecent] = {&info, &found->second};
    _nextRecent = (_nextRecent + 1) % kRecentTypes;
    return found->second;
}

} // namespace Injection
