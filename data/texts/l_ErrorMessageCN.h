#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// Chinese error messages by error code; the first row's Text is the generic format with "{0}".
class l_ErrorMessageCN : public l_Table<l_ErrorMessageCN> {
public:
    int Id = 0;
    std::string EnumCode;
    int WindowType = 0;
    std::string Text;
    std::string TitleText;

    static constexpr std::string_view TableName = "l_ErrorMessageCN";
    static std::span<const TableColumn<l_ErrorMessageCN>> Columns();
};

} // namespace Game::Config
