/*
 * Numbers the shop row kinds and offers their names as a list through EnumMembers.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The kind of a shop row.
enum class ShopType {
    None = 0,
    HighGift = 1,
    SurpriseGift = 2,
    ExchangeCash = 3,
    GetPearl = 4,
    AdvFree = 5,
    // The fund kinds are not consecutive: Hotel1Fund is 6, Hotel2Fund 8 and Hotel3Fund 9. Adding a
    // hotel offset to this value fails, since 6 + 1 gives PassCard; map each hotel explicitly.
    Hotel1Fund = 6,
    PassCard = 7,
    Hotel2Fund = 8,
    Hotel3Fund = 9,
};

inline constexpr EnumMember<ShopType> kShopTypeMembers[] = {
    {"None", ShopType::None},
    {"HighGift", ShopType::HighGift},
    {"SurpriseGift", ShopType::SurpriseGift},
    {"ExchangeCash", ShopType::ExchangeCash},
    {"GetPearl", ShopType::GetPearl},
    {"AdvFree", ShopType::AdvFree},
    {"Hotel1Fund", ShopType::Hotel1Fund},
    {"PassCard", ShopType::PassCard},
    {"Hotel2Fund", ShopType::Hotel2Fund},
    {"Hotel3Fund", ShopType::Hotel3Fund},
};

constexpr std::span<const EnumMember<ShopType>> EnumMembers(ShopType) {
    return kShopTypeMembers;
}

} // namespace Game::Config
