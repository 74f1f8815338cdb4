#include "data/tables/l_CleanerLvlConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_CleanerLvlConfig>> l_CleanerLvlConfig::Columns() {
    static const TableColumn<l_CleanerLvlConfig> columns[] = {
        Column<&l_CleanerLvlConfig::Id>("Id"),
        Column<&l_CleanerLvlConfig::Hotel>("Hotel"),
        Column<&l_CleanerLvlConfig::Group>("Group"),
        Column<&l_CleanerLvlConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_CleanerLvlConfig::TargetUpdateProgress>("TargetUpdateProgress"),
        Column<&l_CleanerLvlConfig::PriceUpdate>("PriceUpdate"),
        Column<&l_CleanerLvlConfig::Speed>("Speed"),
        Column<&l_CleanerLvlConfig::CleaningTime>("CleaningTime"),
        Column<&l_CleanerLvlConfig::PreArea>("PreArea"),
        Column<&l_CleanerLvlConfig::PreLoader>("PreLoader"),
        Column<&l_CleanerLvlConfig::PreRoom>("PreRoom"),
        Column<&l_CleanerLvlConfig::PreReception>("PreReception"),
        Column<&l_CleanerLvlConfig::PreRest>("PreRest"),
        Column<&l_CleanerLvlConfig::PreCleaner>("PreCleaner"),
    };
    return columns;
}

} // namespace Game::Config
