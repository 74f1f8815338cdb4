/*
 * Defines two error codes and the table that pairs them with their text names.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The named error codes of the error-message tables.
enum class ContentsErrorCode {
    NotLoginNoBuy = 1,
    NotYetOpen = 2,
};

inline constexpr EnumMember<ContentsErrorCode> kContentsErrorCodeMembers[] = {
    {"NotLoginNoBuy", ContentsErrorCode::NotLoginNoBuy},
    {"NotYetOpen", ContentsErrorCode::NotYetOpen},
};

// The argument's value is ignored; its type selects this overload, so other enumerations can have
// their own.
constexpr std::span<const EnumMember<ContentsErrorCode>> EnumMembers(ContentsErrorCode) {
    return kContentsErrorCodeMembers;
}

} // namespace Game::Config
