#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// The reception of a hotel in a stage.
class l_ReceptionConfig : public l_Table<l_ReceptionConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int UnitProceedTime = 0;
    int ReceptionLvlConfig = 0;
    EntityType Type = EntityType::None;

    // The reception of a hotel and stage.
    static const l_ReceptionConfig* Find(int hotel, int prestigeLv);

    static constexpr std::string_view TableName = "l_ReceptionConfig";
    static std::span<const TableColumn<l_ReceptionConfig>> Columns();
};

} // namespace Game::Config
