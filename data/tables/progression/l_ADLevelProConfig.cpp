/*
 * Binds the advert fund's column names to row fields, selects the rows of one hotel, and splits a
 * row's PreId text into row ids.
 */
#include "data/tables/progression/l_ADLevelProConfig.h"

#include "engine/core/Log.h"

namespace Game::Config {

std::span<const TableColumn<l_ADLevelProConfig>> l_ADLevelProConfig::Columns() {
    // Static, because the returned span only points at this array.
    static const TableColumn<l_ADLevelProConfig> columns[] = {
        Column<&l_ADLevelProConfig::Id>("Id"),
        Column<&l_ADLevelProConfig::Group>("Group"),
        Column<&l_ADLevelProConfig::Hotel>("Hotel"),
        Column<&l_ADLevelProConfig::Level>("Level"),
        Column<&l_ADLevelProConfig::AwardCode>("AwardCode"),
        Column<&l_ADLevelProConfig::AwardCount>("AwardCount"),
        Column<&l_ADLevelProConfig::Method>("Method"),
        Column<&l_ADLevelProConfig::PreId>("PreId"),
        Column<&l_ADLevelProConfig::Desc>("Desc"),
    };
    return columns;
}

std::vector<const l_ADLevelProConfig*> l_ADLevelProConfig::RowsOf(int hotel) {
    return All([hotel](const l_ADLevelProConfig& row) { return row.Hotel == hotel; });
}

// Keeps text order and duplicates. "12, x,,7" gives {12, 7}: "x" is logged, while the empty entry
// is skipped silently.
std::vector<int> l_ADLevelProConfig::PreIds() const {
    std::vector<int> ids;
    std::string_view rest = PreId;
    while (!rest.empty()) {
        // Without a further comma, end is npos and substr takes all the remaining text.
        const auto end = rest.find(',');
        const std::string_view part = TrimBlanks(rest.substr(0, end));
        int id = 0;
        if (TryParseTableInt(part, id))
            ids.push_back(id);
        else if (!part.empty())
            Engine::Log::Error("l_ADLevelProConfig " + std::to_string(Id) + ": PreId entry \"" +
                               std::string(part) + "\" is not an id");
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would never end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return ids;
}

} // namespace Game::Config
