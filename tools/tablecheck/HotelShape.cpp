/*
 * Derives each hotel's stage length from its stage-1 prestige row and folds hotel levels into the
 * areas of one stage.
 */
#include "tools/tablecheck/HotelShape.h"

#include "data/tables/l_PrestigeConfig.h"

namespace Tools {

std::vector<HotelShape> HotelShape::AllHotels(ContentChecker::Report& report) {
    std::vector<HotelShape> hotels;
    for (const auto& row : Game::Config::l_PrestigeConfig::List()) {
        if (row.PrestigeLv != 1) continue;
        if (row.Level < 2) {
            report.Error("l_PrestigeConfig Id " + std::to_string(row.Id) +
                         ": stage 1 must end at level 2 or above");
            continue;
        }
        hotels.push_back({row.Hotel, row.Level});
    }
    if (hotels.empty()) report.Error("l_PrestigeConfig has no stage-1 row: no hotel can be played");
    return hotels;
}

int HotelShape::FoldToStage(int level) const {
    const int a = L - 1;
    if (a == 0) return level;
    // With L = 6, a is 5: level 5 leaves rest 0 and folds to 5, level 6 folds to 1 and level 12 to
    // 2.
    const int rest = level % a;
    return rest == 0 ? a : rest;
}

} // namespace Tools
