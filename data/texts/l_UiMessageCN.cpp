/*
 * Binds Id and Text to their columns; LoadDictionary builds the id dictionary from these two
 * members.
 */
#include "data/texts/l_UiMessageCN.h"

namespace Game::Config {

std::span<const TableColumn<l_UiMessageCN>> l_UiMessageCN::Columns() {
    static const TableColumn<l_UiMessageCN> columns[] = {
        Column<&l_UiMessageCN::Id>("Id"),
        Column<&l_UiMessageCN::Text>("Text"),
    };
    return columns;
}

} // namespace Game::Config
