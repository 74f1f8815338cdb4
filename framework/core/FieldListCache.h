#pragma once

#include <array>
#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "framework/core/Inject.h"

namespace Injection {

// The marked-field lists of the types injected from one family of contexts: a root context and
// every child context made from it (each with its own injector) share one. A type's list never
// changes, so it is asked for once per family, however many owners (a coin, a guest) make a
// child context and an injector of their own.
class FieldListCache {
public:
    const InjectFieldList& Of(const Engine::Object& object);
    std::size_t TypeCount() const { return _lists.size(); }

private:
    // The last few types, by their type_info's address: a state machine switching among a
    // handful of state types finds its list without hashing the type's name.
    struct Recent {
        const std::type_info* type = nullptr;
        const InjectFieldList* fields = nullptr;
    };
    static constexpr std::size_t kRecentTypes = 8;

    std::unordered_map<std::type_index, InjectFieldList> _lists; // nodes: the lists never move
    std::array<Recent, kRecentTypes> _recent{};
    std::size_t _nextRecent = 0;
};

} // namespace Injection
