/*
 * Declares the row type of the English error table: an object holds one row, and Columns ties its
 * members to column names.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// English error messages by error code.
class l_ErrorMessageEn : public l_Table<l_ErrorMessageEn> {
public:
    int Id = 0;
    std::string Text;
    std::string TitleText;

    static constexpr std::string_view TableName = "l_ErrorMessageEn";
    static std::span<const TableColumn<l_ErrorMessageEn>> Columns();
};

} // namespace Game::Config
