/*
 * Numbers the character bonuses and pairs each with its exact spelling for lookup by name.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The character bonus a power level raises.
enum class PowerAwardType {
    None = 0,
    LvGuanShouRu = 1,
    ChanPinYunZhuanShuLiang = 2,
    YiDongSuDu = 3,
    KuoDaXianJinShouJiBanJing = 4,
    ZengJiaXiaoFeiShouRU = 5,
    TiGaoQingJieSuDU = 6,
    KuoDaQingJieBanJing = 7,
};

// Each string repeats its enumerator's casing, including the capital endings of
// "ZengJiaXiaoFeiShouRU" and "TiGaoQingJieSuDU". A case-sensitive comparison with
// "TiGaoQingJieSuDu" would miss, so a rename has to change the enumerator and the string together.
inline constexpr EnumMember<PowerAwardType> kPowerAwardTypeMembers[] = {
    {"None", PowerAwardType::None},
    {"LvGuanShouRu", PowerAwardType::LvGuanShouRu},
    {"ChanPinYunZhuanShuLiang", PowerAwardType::ChanPinYunZhuanShuLiang},
    {"YiDongSuDu", PowerAwardType::YiDongSuDu},
    {"KuoDaXianJinShouJiBanJing", PowerAwardType::KuoDaXianJinShouJiBanJing},
    {"ZengJiaXiaoFeiShouRU", PowerAwardType::ZengJiaXiaoFeiShouRU},
    {"TiGaoQingJieSuDU", PowerAwardType::TiGaoQingJieSuDU},
    {"KuoDaQingJieBanJing", PowerAwardType::KuoDaQingJieBanJing},
};

constexpr std::span<const EnumMember<PowerAwardType>> EnumMembers(PowerAwardType) {
    return kPowerAwardTypeMembers;
}

} // namespace Game::Config
