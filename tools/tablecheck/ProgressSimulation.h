#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/Prerequisite.h"
#include "tools/tablecheck/HotelShape.h"

namespace Tools {

// Plays a hotel's build progression on the tables alone: from a fresh start it buys every
// place and level whose area, star target, prerequisites and turn order allow, levels the hotel
// up whenever its build stars reach the level maximum, and goes on stage after stage with the
// stars carried over. Whatever is still out of reach at the end of a stage is a deadlock.
class ProgressSimulation {
public:
    struct StageResult {
        int stage = 0;
        int finalLevel = 0;
        int levelCap = 0;
        int stars = 0;
        std::vector<std::string> unreached; // places and levels that could never be bought
    };

    explicit ProgressSimulation(HotelShape hotel);
    std::vector<StageResult> Run();

    // The build stars available up to a hotel level, as the game manager sums them.
    int MaxProgress(int level, int stage) const;

private:
    using PlaceKey = std::tuple<Game::Config::EntityType, int, int, int>; // type, hotel, stage, number

    void BuildStarMap();
    bool IsMet(Game::Config::PrerequisiteKind kind, int id, int stage) const;
    int Level(const PlaceKey& key) const; // -1: not bought
    StageResult RunStage(int stage);

    HotelShape hotel_;
    std::map<int, int> starMap_; // progress key -> stars
    std::map<PlaceKey, int> levels_;
    int stars_ = 0;
};

} // namespace Tools
