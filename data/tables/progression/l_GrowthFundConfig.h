#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// The growth-fund banner of a hotel (picture "UITexture/jijin/" + SpriteName).
class l_GrowthFundConfig : public l_Table<l_GrowthFundConfig> {
public:
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string SpriteName;
    int Hotel = 0;

    static constexpr std::string_view TableName = "l_GrowthFundConfig";
    static std::span<const TableColumn<l_GrowthFundConfig>> Columns();

    static const l_GrowthFundConfig* ForHotel(int hotel);
};

} // namespace Game::Config
