// The rules both pass-card windows draw by: where a row's strip stands, which rewards can be
// claimed, the header's texts, and a record the table no longer fits.
#include "progression/passcard/PassCardTrack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/PassCardStorage.h"

namespace Game::Testing {
namespace {

using Config::PassCardStorage;
using UI::Hud::PassCardLevel;
using UI::Hud::PassCardTrack;

// Three levels at 100, 200 and 0 points.
PassCardTrack ThreeLevels() {
    std::vector<PassCardLevel> levels(3);
    const int prices[] = {100, 200, 0};
    for (int i = 0; i < 3; ++i) {
        levels[static_cast<size_t>(i)].Id = i + 1;
        levels[static_cast<size_t>(i)].Level = i + 1;
        levels[static_cast<size_t>(i)].LevelPrice = prices[i];
    }
    return PassCardTrack(levels);
}

PassCardStorage Card(int lvl, int points) {
    PassCardStorage card;
    card.lvl = lvl;
    card.guangNow = points;
    return card;
}

struct StripCase {
    int lvl;
    int points;
    int rowLevel;
    int maxBar;
    int type;
    float slider;
};

TEST(PassCardTrackTest, ARowsStripShowsWhetherItsLevelIsPassedCurrentNextOrAhead) {
    const PassCardTrack track = ThreeLevels();
    const StripCase cases[] = {
        {2, 50, 1, 200, 0, 1.0f},   // passed
        {2, 50, 2, 200, 1, 1.0f},   // current
        {2, 50, 3, 200, 2, 0.25f},  // next: the points toward it
        {1, 30, 3, 100, 2, 0.0f},   // further ahead
        {1, 30, 2, 0, 2, 1.0f},     // a level without a price reads full
        {9, 0, 3, 0, 1, 1.0f},      // a stored level above the rows stands as the last one
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.lvl) + ", row " + std::to_string(c.rowLevel));
        const auto strip = track.Strip(c.rowLevel, Card(c.lvl, c.points), c.maxBar);
        EXPECT_EQ(strip.type, c.type);
        EXPECT_FLOAT_EQ(strip.slider, c.slider);
    }
}

TEST(PassCardTrackTest, RewardsOpenWithTheLevelAndTheHighOnesWithTheHighTrack) {
    PassCardStorage card = Card(2, 0);
    card.freeCards = {1};
    PassCardLevel first;
    first.Id = 1;
    PassCardLevel third;
    third.Id = 3;

    EXPECT_TRUE(PassCardTrack::Reward(first, card, false).claimed);
    EXPECT_FALSE(PassCardTrack::Reward(first, card, false).claimable()) << "claimed once";
    EXPECT_TRUE(PassCardTrack::Reward(first, card, true).locked) << "the high track is locked";
    EXPECT_TRUE(PassCardTrack::Reward(third, card, false).locked) << "level 3 is not reached";

    card.isGetHigh = true;
    EXPECT_TRUE(PassCardTrack::Reward(first, card, true).claimable());
    card.highCards = {1};
    EXPECT_TRUE(PassCardTrack::Reward(first, card, true).claimed);
    EXPECT_FALSE(PassCardTrack::Reward(first, card, false).locked);
}

TEST(PassCardTrackTest, TheHeaderCountsTowardTheNextLevelAndReadsMaxAtTheLast) {
    const PassCardTrack track = ThreeLevels();
    EXPECT_EQ(track.ProgressText(Card(1, 40)), "40/100");
    EXPECT_EQ(track.NextLevelText(Card(1, 40)), "2");
    EXPECT_TRUE(track.CanLevelUp(2));
    EXPECT_EQ(track.NextLevelText(Card(3, 0)), "Max");
    EXPECT_FALSE(track.CanLevelUp(3));
    EXPECT_FLOAT_EQ(PassCardTrack::Fill(5, track.PriceAt(3)), 1.0f) << "the last level has no price";

    // The table shrank under a stored level: it shows and prices as the last level.
    EXPECT_EQ(track.ShownLevel(7), 3);
    EXPECT_EQ(track.PriceAt(7), 0);
    EXPECT_EQ(track.NextLevelText(Card(7, 0)), "Max");
    EXPECT_FALSE(track.CanLevelUp(7));

    const PassCardTrack empty({});
    EXPECT_EQ(empty.ShownLevel(4), 1);
    EXPECT_EQ(empty.PriceAt(1), 0);
    EXPECT_EQ(empty.NextLevelText(Card(1, 0)), "Max");
}

} // namespace
} // namespace Game::Testing
