/*
 * Pairs the fifteen columns of the character-skin table with the row members they fill, and holds
 * no lookups.
 */
#include "data/tables/progression/l_PersonPifuConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_PersonPifuConfig>> l_PersonPifuConfig::Columns() {
    // The compiler checks the member pointers but not the texts: renaming a member forces an edit
    // here, while a mistyped column name still compiles. Type, Style and the NeedCode columns are
    // enumerations, known from the member's own type.
    static const TableColumn<l_PersonPifuConfig> columns[] = {
        Column<&l_PersonPifuConfig::Id>("Id"),
        Column<&l_PersonPifuConfig::Uid>("Uid"),
        Column<&l_PersonPifuConfig::Type>("Type"),
        Column<&l_PersonPifuConfig::Name>("Name"),
        Column<&l_PersonPifuConfig::RoleLv>("RoleLv"),
        Column<&l_PersonPifuConfig::UpValue>("UpValue"),
        Column<&l_PersonPifuConfig::NeedCode1>("NeedCode1"),
        Column<&l_PersonPifuConfig::NeedCount1>("NeedCount1"),
        Column<&l_PersonPifuConfig::NeedCode2>("NeedCode2"),
        Column<&l_PersonPifuConfig::NeedCount2>("NeedCount2"),
        Column<&l_PersonPifuConfig::TypeAddition>("TypeAddition"),
        Column<&l_PersonPifuConfig::Style>("Style"),
        Column<&l_PersonPifuConfig::DescExtractColor>("DescExtractColor"),
        Column<&l_PersonPifuConfig::DescExtract>("DescExtract"),
        Column<&l_PersonPifuConfig::Desc>("Desc"),
    };
    return columns;
}

} // namespace Game::Config
