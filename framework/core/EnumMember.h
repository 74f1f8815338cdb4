#pragma once

#include <span>
#include <string_view>

namespace Game::Config {

// Member names of an enumeration, for table fields written by name.
// An enumeration opts in with one free function beside it, found by argument lookup:
//     constexpr std::span<const EnumMember<EntityType>> EnumMembers(EntityType);
template <typename E> struct EnumMember {
    std::string_view name;
    E value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumMembers(e);
};

// The member's declared name, or an empty text for a value that names no member.
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumMembers(E{}))
        if (member.value == value) return member.name;
    return {};
}

// Exact-case lookup of a member by name.
template <NamedEnum E> constexpr bool TryParseEnumName(std::string_view name, E& out) {
    for (const auto& member : EnumMembers(E{})) {
        if (member.name == name) {
            out = member.value;
            return true;
        }
    }
    return false;
}

} // namespace Game::Config
