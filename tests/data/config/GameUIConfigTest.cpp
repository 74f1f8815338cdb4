/*
 * Checks the shipped interface settings and the shipped starting knapsack, along with the way
 * GameUIConfig is read from JSON. The shipped data is held to rules rather than to exact content,
 * so entries may change as long as ids, ranges and stack limits still hold.
 */
#include <gtest/gtest.h>

#include "data/config/GameUIConfig.h"
#include "engine/assets/Resources.h"

namespace {

using Game::Config::GameUIConfig;

// The shipped asset: the guide addresses steps by position and compares saved ids with it.
TEST(GameUIConfig, ShippedAssetHasAHotelPerSceneAndEveryGuideStepAtItsId) {
    const GameUIConfig& config = GameUIConfig::Load();
    ASSERT_EQ(config.Hotels.size(), 3u);
    for (std::size_t index = 0; index < config.Hotels.size(); ++index) {
        // Scenes count from 1 and positions from 0, so the hotel at position 2 has scene 3.
        EXPECT_EQ(config.Hotels[index].SceneIndex, static_cast<int>(index) + 1);
        EXPECT_FALSE(config.Hotels[index].Label.empty());
        EXPECT_FALSE(config.Hotels[index].Icon.empty());
    }
    ASSERT_GE(config.GuideModeList.size(), 31u) << "the guide opens steps up to 30";
    for (std::size_t position = 0; position < config.GuideModeList.size(); ++position) {
        const auto& step = config.GuideModeList[position];
        // Steps are fetched by position, as in GuideModeList[19] below, so a step inserted or
        // moved without renumbering would open the wrong one.
        EXPECT_EQ(step.id, static_cast<int>(position));
        EXPECT_FALSE(step.name.empty());
        EXPECT_GE(step.hotel, 1);
        EXPECT_LE(step.hotel, 3);
        EXPECT_FALSE(step.value);
    }
    EXPECT_EQ(config.GuideModeList[19].hotel, 2) << "the map step is shown in hotel 2";
    EXPECT_EQ(config.GuideModeList[2].hotel, 1);
    // Comparing addresses shows that a second Load returns the same object and does not read
    // another copy.
    EXPECT_EQ(&GameUIConfig::Load(), &config) << "one asset for the whole run";
}

TEST(GameUIConfig, ReadsMembersByNameAndRefusesWrongKinds) {
    GameUIConfig config;
    config.ReadFrom(Engine::JsonRecord::Value::parse(
        R"({"TaskConfig":[],"Hotels":[{"SceneIndex":1,"Label":"甲"}],"GuideModeList":[{"id":0,"hotel":1}]})"));
    ASSERT_EQ(config.Hotels.size(), 1u);
    EXPECT_EQ(config.Hotels[0].Label, "甲");
    EXPECT_EQ(config.Hotels[0].Icon, "");
    EXPECT_EQ(config.GuideModeList.at(0).name, "");
    // A scene index given as the string "1" is refused, not converted. The earlier hotel has to
    // survive, so nothing may be overwritten before the whole read succeeds.
    EXPECT_THROW(config.ReadFrom(Engine::JsonRecord::Value::parse(R"({"Hotels":[{"SceneIndex":"1"}]})")),
                 Engine::JsonRecord::ReadError);
    EXPECT_EQ(config.Hotels.size(), 1u) << "a failed read keeps what was held";
}

} // namespace

#include "data/model/KnapsackDefaultItem.h"

namespace {

TEST(KnapsackDefaultItem, ShippedSlotsHaveItemsAndCountsWithinTheirStacks) {
    const auto defaults = Game::Config::KnapsackDefaultItem::Load();
    ASSERT_FALSE(defaults.Slots.empty());
    for (const auto& slot : defaults.Slots) {
        EXPECT_GT(slot.item.itemId, 0);
        EXPECT_FALSE(slot.item.itemName.empty());
        EXPECT_FALSE(slot.item.icon.empty());
        EXPECT_GT(slot.count, 0);
        // A starting slot may be full but not overfull: with a stack size of 10, counts from 1 to
        // 10 pass.
        EXPECT_LE(slot.count, slot.item.maxStackSize);
    }
}

} // namespace
