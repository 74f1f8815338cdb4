/*
 * Binds the row members to the column names of the Chinese error table. The array is static
 * because the returned span only points into it.
 */
#include "data/texts/l_ErrorMessageCN.h"

namespace Game::Config {

std::span<const TableColumn<l_ErrorMessageCN>> l_ErrorMessageCN::Columns() {
    static const TableColumn<l_ErrorMessageCN> columns[] = {
        Column<&l_ErrorMessageCN::Id>("Id"),
        Column<&l_ErrorMessageCN::EnumCode>("EnumCode"),
        Column<&l_ErrorMessageCN::WindowType>("WindowType"),
        Column<&l_ErrorMessageCN::Text>("Text"),
        Column<&l_ErrorMessageCN::TitleText>("TitleText"),
    };
    return columns;
}

} // namespace Game::Config
