#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// Chinese UI texts by UI_MESSAGE id.
class l_UiMessageCN : public l_Table<l_UiMessageCN> {
public:
    int Id = 0;
    std::string Text;

    static constexpr std::string_view TableName = "l_UiMessageCN";
    static std::span<const TableColumn<l_UiMessageCN>> Columns();
};

} // namespace Game::Config
