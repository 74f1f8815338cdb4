#pragma once

#include <vector>

#include "tools/tablecheck/ContentChecker.h"

namespace Tools {

// A hotel of the tables and its stage length: L is the stage-1 Level of l_PrestigeConfig, so a
// stage holds areas 1 ... L - 1 and stage p ends at level p * (L - 1) + 1.
struct HotelShape {
    int Hotel = 0;
    int L = 0;

    // Every hotel with a stage-1 prestige row (errors for L below 2).
    static std::vector<HotelShape> AllHotels(ContentChecker::Report& report);
    // A hotel level folded into one stage, as the area states fold TargetLvl.
    int FoldToStage(int level) const;
};

} // namespace Tools
