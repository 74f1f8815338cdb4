/*
 * Binds Id and Text to their columns, the same two that the Chinese UI table has.
 */
#include "data/texts/l_UiMessageEn.h"

namespace Game::Config {

std::span<const TableColumn<l_UiMessageEn>> l_UiMessageEn::Columns() {
    static const TableColumn<l_UiMessageEn> columns[] = {
        Column<&l_UiMessageEn::Id>("Id"),
        Column<&l_UiMessageEn::Text>("Text"),
    };
    return columns;
}

} // namespace Game::Config
