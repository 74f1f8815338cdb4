#pragma once

#include <string_view>

#include "data/tables/FieldConversion.h"

namespace Game::Config {

// One declared column of a row class: its header name and the conversion that fills
// the row's field from a table field. The field's C++ type is the column's type.
template <typename Row> struct TableColumn {
    std::string_view name;
    bool (*convert)(Row& row, std::string_view field);
};

namespace detail {
template <typename C, typename T> C RowOfMember(T C::*);
} // namespace detail

// Column<&l_RoomConfig::Number>("Number"): the column named "Number" fills that field.
template <auto Member>
constexpr TableColumn<decltype(detail::RowOfMember(Member))> Column(std::string_view name) {
    using Row = decltype(detail::RowOfMember(Member));
    return {name, [](Row& row, std::string_view field) { return ConvertTableField(field, row.*Member); }};
}

} // namespace Game::Config
