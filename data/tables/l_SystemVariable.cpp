#include "data/tables/l_SystemVariable.h"

namespace Game::Config {

std::span<const TableColumn<l_SystemVariable>> l_SystemVariable::Columns() {
    static const TableColumn<l_SystemVariable> columns[] = {
        Column<&l_SystemVariable::Id>("Id"),
        Column<&l_SystemVariable::Data>("Data"),
        Column<&l_SystemVariable::Type>("Type"),
        Column<&l_SystemVariable::Desc>("Desc"),
    };
    return columns;
}

} // namespace Game::Config
