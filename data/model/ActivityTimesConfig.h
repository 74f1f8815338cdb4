/*
 * Groups the countdowns as plain integers that start at zero and lists them for JSON through
 * JsonFields. DataStorage embeds one as TimesModel, so each account record carries its own set.
 */
#pragma once

#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// Countdowns in whole seconds of the timed offers, the VIP guest and the courier.
struct ActivityTimesConfig {
    int Dur_Time_HighGift = 0;
    int Ref_Time_HighGift = 0;
    int Dur_Time_SurpriseGift = 0;
    int Ref_Time_SurpriseGift = 0;
    int Dur_Time_ShopCash = 0;
    int Ref_Time_ShopCash = 0;
    int Dur_Time_ShopPearl = 0;
    int Ref_Time_ShopPearl = 0;
    // Unlike the pairs above, PassCard has a Dur value and no Ref value.
    int Dur_Time_PassCard = 0;
    int Dur_Time_JijinBag = 0;
    int Ref_Time_JijinBag = 0;
    // Vip is the reverse case, with a Ref value and no Dur value.
    int Ref_Time_Vip = 0;
    int Dur_Time_RunBrother = 0;
    int Ref_Time_RunBrother = 0;

    static constexpr auto JsonFields() {
        using S = ActivityTimesConfig;
        using Engine::JsonRecord::Field;
        // The strings are the member names in the saved JSON, so changing one cuts off the value
        // stored under the old name. A new countdown needs a line here too, or it is not saved.
        return std::make_tuple(Field("Dur_Time_HighGift", &S::Dur_Time_HighGift),
                               Field("Ref_Time_HighGift", &S::Ref_Time_HighGift),
                               Field("Dur_Time_SurpriseGift", &S::Dur_Time_SurpriseGift),
                               Field("Ref_Time_SurpriseGift", &S::Ref_Time_SurpriseGift),
                               Field("Dur_Time_ShopCash", &S::Dur_Time_ShopCash),
                               Field("Ref_Time_ShopCash", &S::Ref_Time_ShopCash),
                               Field("Dur_Time_ShopPearl", &S::Dur_Time_ShopPearl),
                               Field("Ref_Time_ShopPearl", &S::Ref_Time_ShopPearl),
                               Field("Dur_Time_PassCard", &S::Dur_Time_PassCard),
                               Field("Dur_Time_JijinBag", &S::Dur_Time_JijinBag),
                               Field("Ref_Time_JijinBag", &S::Ref_Time_JijinBag),
                               Field("Ref_Time_Vip", &S::Ref_Time_Vip),
                               Field("Dur_Time_RunBrother", &S::Dur_Time_RunBrother),
                               Field("Ref_Time_RunBrother", &S::Ref_Time_RunBrother));
    }
};

} // namespace Game::Config
