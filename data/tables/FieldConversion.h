#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// Conversions of one table field to a column's type. Each returns false when the
// field does not convert; the caller fails the whole table.

// Decimal digits with an optional sign, blanks around, within the 32-bit range.
bool TryParseTableInt(std::string_view field, int& out);
// An integer; 0 is false, any other value true.
bool TryParseTableFlag(std::string_view field, bool& out);
// A decimal number ("." as the point, blanks around, optional sign), independent of the locale.
// Used for the decimal texts of speed, time and ratio columns and for system variables.
bool TryParseTableFloat(std::string_view field, float& out);
// The shortest decimal text that reads back as the same float.
std::string FormatTableFloat(float value);
// The field unchanged but every "{comma}" replaced by ",".
std::string DecodeTableText(std::string_view field);
// Blanks (spaces, tabs and the other ASCII white space) stripped from both ends.
std::string_view TrimBlanks(std::string_view text);

// An enumeration: a member name in exact case (blanks around allowed), or a decimal value.
template <NamedEnum E> bool TryParseTableEnum(std::string_view field, E& out) {
    const std::string_view name = TrimBlanks(field);
    if (TryParseEnumName(name, out)) return true;
    int value = 0;
    if (!TryParseTableInt(name, value)) return false;
    out = static_cast<E>(value);
    return true;
}

template <typename T> bool ConvertTableField(std::string_view field, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        return TryParseTableInt(field, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        return TryParseTableFlag(field, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = DecodeTableText(field);
        return true;
    } else {
        static_assert(NamedEnum<T>, "a table column is an int, a flag, a text or a named enumeration");
        return TryParseTableEnum(field, out);
    }
}

} // namespace Game::Config
