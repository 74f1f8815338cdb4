/*
 * Binds the row members to their column names; unlike the Chinese table, this one has no EnumCode
 * or WindowType.
 */
#include "data/texts/l_ErrorMessageEn.h"

namespace Game::Config {

std::span<const TableColumn<l_ErrorMessageEn>> l_ErrorMessageEn::Columns() {
    static const TableColumn<l_ErrorMessageEn> columns[] = {
        Column<&l_ErrorMessageEn::Id>("Id"),
        Column<&l_ErrorMessageEn::Text>("Text"),
        Column<&l_ErrorMessageEn::TitleText>("TitleText"),
    };
    return columns;
}

} // namespace Game::Config
