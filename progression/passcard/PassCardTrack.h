#pragma once

#include <string>
#include <vector>

#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/l_AwardConfig.h"

namespace Game::Config {
struct PassCardStorage;
}

namespace Game::UI::Hud {

// One level of a pass-card track, read from either pass-card table: the level's two rewards,
// the points it costs to go on to the next level and (advert table) how its high reward is
// claimed.
struct PassCardLevel {
    int Id = 0;
    int Level = 0;
    Config::AwardType AwardCode1 = Config::AwardType::None;
    int AwardCount1 = 0;
    Config::AwardType AwardCode2 = Config::AwardType::None;
    int AwardCount2 = 0;
    int LevelPrice = 0;
    Config::AwardType Method = Config::AwardType::None; // Adv: the high reward is claimed by an advert

    Config::l_AwardConfig FreeAward() const;
    Config::l_AwardConfig HighAward() const;
};

// How one reward item stands.
struct PassCardRewardState {
    bool claimed = false;
    bool locked = false;
    bool claimable() const { return !claimed && !locked; }
};

// How a level row's strip stands: 0 passed, 1 current, 2 ahead; the slider's fill.
struct PassCardStrip {
    int type = 2;
    float slider = 0.0f;
};

// The levels of one pass-card table (rows of Period 1, in table order: the i-th is level i + 1)
// and the rules every pass-card window draws by. A stored level above the table's rows (the table
// was shortened) is shown and priced as the last level; a level without a price reads as a full bar.
class PassCardTrack {
public:
    static PassCardTrack Standard(); // l_PassCardConfig
    static PassCardTrack Advert();   // l_ADPassCardConfig
    explicit PassCardTrack(std::vector<PassCardLevel> levels) : _levels(std::move(levels)) {}

    const std::vector<PassCardLevel>& Levels() const { return _levels; }
    int Count() const { return static_cast<int>(_levels.size()); }
    bool Empty() const { return _levels.empty(); }

    // The level shown for a stored level: 1..Count().
    int ShownLevel(int lvl) const;
    // The points from the given level to the next one.
    int PriceAt(int lvl) const;
    // The fill of points toward the next level: points / price, full when the price is 0.
    static float Fill(int points, int price);
    // Whether the stored level has a next level to buy.
    bool CanLevelUp(int lvl) const { return ShownLevel(lvl) < Count(); }

    // The header: "{points}/{price}" and the next level's number, "Max" at the last level.
    std::string ProgressText(const Config::PassCardStorage& card) const;
    std::string NextLevelText(const Config::PassCardStorage& card) const;
    // The strip of the row standing for `rowLevel`; `maxBar` is the current level's price when the
    // window opened.
    PassCardStrip Strip(int rowLevel, const Config::PassCardStorage& card, int maxBar) const;
    // A reward item: claimed by its id's presence in the track's claim list, locked until the
    // level reaches the row's id (a high item also while the high track is locked).
    static PassCardRewardState Reward(const PassCardLevel& row, const Config::PassCardStorage& card, bool high);

private:
    std::vector<PassCardLevel> _levels;
};

} // namespace Game::UI::Hud
