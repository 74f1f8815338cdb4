/*
 * Reads the rows of either pass-card table into one common list and works out from it, together
 * with the player's record, what the windows draw: prices, header texts, row strips and reward
 * states. Lookups by index first bring the stored level into the list's range through ShownLevel,
 * while the reward state compares the raw level with the row's id. The record is read here and not
 * changed.
 */
#include "progression/passcard/PassCardTrack.h"

#include <algorithm>

#include "data/model/PassCardStorage.h"
#include "data/tables/progression/l_ADPassCardConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"

namespace Game::UI::Hud {

namespace {

// Serves both tables because it touches just the columns they share; `Method` keeps its default
// None until Advert fills it in.
template <class TRow> PassCardLevel LevelOf(const TRow& row) {
    PassCardLevel level;
    level.Id = row.Id;
    level.Level = row.Level;
    level.AwardCode1 = row.AwardCode1;
    level.AwardCount1 = row.AwardCount1;
    level.AwardCode2 = row.AwardCode2;
    level.AwardCount2 = row.AwardCount2;
    level.LevelPrice = row.LevelPrice;
    return level;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Config::l_AwardConfig AwardOf(Config::AwardType code, int count) {
    Config::l_AwardConfig award;
    award.AwardCode = code;
    award.AwardCount = count;
    return award;
}

} // namespace

Config::l_AwardConfig PassCardLevel::FreeAward() const {
    return AwardOf(AwardCode1, AwardCount1);
}

Config::l_AwardConfig PassCardLevel::HighAward() const {
    return AwardOf(AwardCode2, AwardCount2);
}

PassCardTrack PassCardTrack::Standard() {
    std::vector<PassCardLevel> levels;
    for (const Config::l_PassCardConfig* row : Config::l_PassCardConfig::Levels()) levels.push_back(LevelOf(*row));
    return PassCardTrack(std::move(levels));
}

PassCardTrack PassCardTrack::Advert() {
    std::vector<PassCardLevel> levels;
    for (const Config::l_ADPassCardConfig* row : Config::l_ADPassCardConfig::Levels()) {
        levels.push_back(LevelOf(*row));
        levels.back().Method = row->Method;
    }
    return PassCardTrack(std::move(levels));
}

// With 10 rows a stored 14 gives 10 and a stored 0 gives 1. The inner max matters for an empty
// track: std::clamp needs an upper bound that is not below the lower one.
int PassCardTrack::ShownLevel(int lvl) const {
    return std::clamp(lvl, 1, std::max(Count(), 1));
}

// The empty case has to leave first, since ShownLevel still answers 1 there and index 0 does not
// exist.
int PassCardTrack::PriceAt(int lvl) const {
    if (Empty()) return 0;
    return _levels[static_cast<std::size_t>(ShownLevel(lvl) - 1)].LevelPrice;
}

// The result is not capped: 30 points at a price of 20 give 1.5.
float PassCardTrack::Fill(int points, int price) {
    if (price <= 0) return 1.0f;
    return static_cast<float>(points) / static_cast<float>(price);
}

std::string PassCardTrack::ProgressText(const Config::PassCardStorage& card) const {
    return std::to_string(card.guangNow) + "/" + std::to_string(PriceAt(card.lvl));
}

// On 10 rows, level 9 gives "10" and level 10 gives "Max".
std::string PassCardTrack::NextLevelText(const Config::PassCardStorage& card) const {
    const int next = ShownLevel(card.lvl) + 1;
    return next > Count() ? std::string("Max") : std::to_string(next);
}

// At level 4, rows 1 to 3 are passed, row 4 is current, row 5 carries the partial fill and the
// rows from 6 on are empty.
PassCardStrip PassCardTrack::Strip(int rowLevel, const Config::PassCardStorage& card, int maxBar) const {
    const int lvl = ShownLevel(card.lvl);
    if (rowLevel < lvl) return {0, 1.0f};
    if (rowLevel == lvl) return {1, 1.0f};
    if (rowLevel == lvl + 1) return {2, Fill(card.guangNow, maxBar)};
    return {2, 0.0f};
}

PassCardRewardState PassCardTrack::Reward(const PassCardLevel& row, const Config::PassCardStorage& card, bool high) {
    PassCardRewardState state;
    state.claimed = Contains(high ? card.highCards : card.freeCards, row.Id);
    state.locked = card.lvl < row.Id || (high && !card.isGetHigh);
    return state;
}

} // namespace Game::UI::Hud
