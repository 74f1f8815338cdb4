#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// Overrides of the tuning values: one row per code, the value as text with its type's name.
class l_SystemVariable : public l_Table<l_SystemVariable> {
public:
    int Id = 0;
    std::string Data;
    std::string Type;
    std::string Desc;

    static constexpr std::string_view TableName = "l_SystemVariable";
    static std::span<const TableColumn<l_SystemVariable>> Columns();
};

} // namespace Game::Config
