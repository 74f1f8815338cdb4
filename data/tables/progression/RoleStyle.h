#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The badge shown on a skin's head.
enum class RoleStyle {
    None = 0,
    MoXing = 1,
};

inline constexpr EnumMember<RoleStyle> kRoleStyleMembers[] = {
    {"None", RoleStyle::None},
    {"MoXing", RoleStyle::MoXing},
};

constexpr std::span<const EnumMember<RoleStyle>> EnumMembers(RoleStyle) {
    return kRoleStyleMembers;
}

} // namespace Game::Config
