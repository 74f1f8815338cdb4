#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// A guest room of a hotel in a stage.
class l_RoomConfig : public l_Table<l_RoomConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int Number = 0;
    int PricePurchase = 0;
    int RoomLvlConfig = 0;
    EntityType Type = EntityType::None;
    int StayDuration = 0;
    bool IsTween = false;

    // The row of a room view: first row of the hotel, room number and stage.
    static const l_RoomConfig* Find(int hotel, int number, int prestigeLv);

    static constexpr std::string_view TableName = "l_RoomConfig";
    static std::span<const TableColumn<l_RoomConfig>> Columns();
};

} // namespace Game::Config
