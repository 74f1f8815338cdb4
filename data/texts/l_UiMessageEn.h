#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// English UI texts by id (loaded, never selected).
class l_UiMessageEn : public l_Table<l_UiMessageEn> {
public:
    int Id = 0;
    std::string Text;

    static constexpr std::string_view TableName = "l_UiMessageEn";
    static std::span<const TableColumn<l_UiMessageEn>> Columns();
};

} // namespace Game::Config
