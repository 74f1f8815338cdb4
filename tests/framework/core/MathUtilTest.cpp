/*
 * Checks the game's number helpers, mostly with tables of input and expected result: payment
 * steps, money and Chinese numerals as text, entity names, unit conversions, angles and colours.
 * Helpers that draw at random are tested by seeding the generator first and then checking ranges,
 * distinctness or repetition over many draws. The locale test changes a setting of the whole
 * process and puts it back before it checks its results.
 */
#include "framework/core/MathUtil.h"

#include "data/config/EntityType.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <span>
#include <string>

namespace {

using Utilities::MathUtil;

TEST(MathUtilTest, CashFlyToRemoveCountTable) {
    struct Case {
        int cash, stillToPay, fullPrice, expected;
        const char* what;
    };
    // The amount is the smaller of cash and what is left, divided by a step count that falls as
    // the rest grows, with the fraction dropped: 5000 / 7 = 714, 5001 / 6 = 833, 10001 / 5 = 2000.
    // A rest below 2 % of the full price, such as 15 against 20 for a price of 1000, is paid at
    // once.
    const Case cases[] = {
        {10000, 800, 1000, 100, "8 steps of the remainder"},
        {50, 800, 1000, 6, "cash short: 50 / 8"},
        {10000, 15, 1000, 15, "under 2 % of the full price: all at once"},
        {10000, 5, 1000, 5, "less than the step count: all at once"},
        {10000, 0, 1000, 0, "nothing to pay"},
        {100000, 5000, 5000, 714, "at most 5 000: 7 steps"},
        {100000, 5001, 6000, 833, "above 5 000: 6 steps"},
        {100000, 10000, 10000, 1666, "at most 10 000: 6 steps"},
        {100000, 10001, 20000, 2000, "above 10 000: 5 steps"},
        {100000, 1000, 1000, 125, "at most 1 000: 8 steps"},
        {100000, 20, 1000, 2, "exactly 2 %: still in steps"},
        {3, 800, 1000, 3, "cash below the step count: all the cash"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtil::CashFlyToRemoveCount(c.cash, c.stillToPay, c.fullPrice), c.expected) << c.what;
    }
}

TEST(MathUtilTest, NiceCashTable) {
    struct Case {
        int value;
        const char* text;
    };
    // The unit and the number of decimals follow from the value before rounding. 999999 is still
    // below a million and gets two decimals, 100.00万, while 1000000 gets one, 100.0万.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.0千"},
        {1234, "1.2千"},
        {1250, "1.3千"}, // half away from zero
        // Rounded as the player reads the quotient (1.15), not its binary value (1.1499999...).
        {1150, "1.2千"},
        {2350, "2.4千"},
        {10050, "1.01万"},
        {-1150, "-1.2千"},
        {5000, "5.0千"},
        {9999, "10.0千"}, // rounding reaches the next unit without changing it
        {10000, "1.00万"},
        {12345, "1.23万"},
        {123456, "12.35万"},
        {999999, "100.00万"},
        {1000000, "100.0万"},
        {1234567, "123.5万"},
        {99999999, "10000.0万"},
        {100000000, "1.0亿"},
        {123456789, "1.2亿"},
        {2147483647, "21.5亿"},
        {-5, "-5"},
        {-999, "-999"},
        {-1234, "-1.2千"},
        {-12345, "-12.35千"},
        {-1234567, "-123.5万"},
        {-1500000000, "-15.0亿"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtil::NiceCash(c.value), c.text) << c.value;
}

TEST(MathUtilTest, NiceCashIgnoresTheCLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the pointer.
    const std::string saved = previous ? previous : "C";
    // The second locale is tried only when the first is missing. A failed call changes nothing, so
    // the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no comma-decimal locale installed here";
    }
    const std::string cash = MathUtil::NiceCash(12345);
    const std::string fixed = MathUtil::FloatToString(1.25f, 1);
    // Restored before the checks, so later code runs under the old locale whatever they find.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(cash, "1.23万");
    EXPECT_EQ(fixed, "1.3");
}

TEST(MathUtilTest, ConvertIntegerToChineseTable) {
    struct Case {
        int value;
        const char* text;
    };
    // A leading ten is written without 一, so 15 is 十五, but inside a larger number it keeps it: 110
    // is 一百一十. One 零 stands for a gap of any length, as in 10005, 一万零五, and zeros at the end are
    // left out.
    const Case cases[] = {
        {0, "零"},
        {1, "一"},
        {9, "九"},
        {10, "十"},
        {11, "十一"},
        {15, "十五"},
        {19, "十九"},
        {20, "二十"},
        {35, "三十五"},
        {40, "四十"},
        {99, "九十九"},
        {-3, "负三"},
        {-15, "负十五"},
        {100, "一百"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1010, "一千零一十"},
        {10005, "一万零五"},
        {15000, "一万五千"},
        {100000, "十万"},
        {120000, "十二万"},
        {1000000, "一百万"},
        {100000001, "一亿零一"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtil::ConvertIntegerToChinese(c.value), c.text) << c.value;
    // The positive counterpart, 2147483648, doesn't fit in an int, so the sign can't simply be
    // flipped in that type.
    EXPECT_EQ(MathUtil::ConvertIntegerToChinese(INT32_MIN), "负二十一亿四千七百四十八万三千六百四十八");
}

TEST(MathUtilTest, GetUnitNameTable) {
    // Only places with a character of their own have a name; 100000 is written as ten 万 and gives
    // an empty text, as does 1.
    const std::pair<int, const char*> cases[] = {{10, "十"},        {100, "百"},  {1000, "千"}, {10000, "万"},
                                                 {100000000, "亿"}, {100000, ""}, {1, ""}};
    for (const auto& [place, name] : cases)
        EXPECT_EQ(MathUtil::GetUnitName(place), name) << place;
}

// The values have gaps, so a name can't be found by using the value as an index into the table.
enum class PlaceKind { None = 0, Room = 3, Bar = 9 };
constexpr Game::Config::EnumMember<PlaceKind> kPlaceKinds[] = {
    {"None", PlaceKind::None}, {"Room", PlaceKind::Room}, {"Bar", PlaceKind::Bar}};
// Found through the namespace of the argument's type; the argument's value isn't used, it only
// selects the overload.
constexpr std::span<const Game::Config::EnumMember<PlaceKind>> EnumMembers(PlaceKind) {
    return kPlaceKinds;
}

TEST(MathUtilTest, GenerateEntityIDTable) {
    EXPECT_EQ(MathUtil::GenerateEntityID(1, 1, PlaceKind::Room, 3), "Hotel1_Prestige1_Room_3");
    EXPECT_EQ(MathUtil::GenerateEntityID(2, 0, PlaceKind::Bar, 1), "Hotel2_Prestige0_Bar_1");
    // 42 isn't in the table, so the number itself stands in the name.
    EXPECT_EQ(MathUtil::GenerateEntityID(1, 2, static_cast<PlaceKind>(42), 5), "Hotel1_Prestige2_42_5");
    EXPECT_EQ(MathUtil::GenerateEntityID(3, 1, "Toilet", 12), "Hotel3_Prestige1_Toilet_12");
    // The game's own kinds.
    using Game::Config::EntityType;
    EXPECT_EQ(MathUtil::GenerateEntityID(2, 0, EntityType::Bar, 1), "Hotel2_Prestige0_Bar_1");
    EXPECT_EQ(MathUtil::GenerateEntityID(1, 1, EntityType::Room, 3), "Hotel1_Prestige1_Room_3");
}

TEST(MathUtilTest, GetRandomRatioAtTheEnds) {
    Engine::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(MathUtil::GetRandomRatio(0));
        EXPECT_TRUE(MathUtil::GetRandomRatio(100));
    }
}

TEST(MathUtilTest, GetRandomDrawsDistinctElements) {
    Engine::Random::InitState(11);
    const std::vector<int> pool = {1, 2, 3, 4, 5, 6};
    const auto three = MathUtil::GetRandom(pool, 3);
    EXPECT_EQ(three.size(), 3u);
    // A set drops duplicates, so a size of 3 shows that no element was drawn twice.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // Fewer than asked: everything there is, each once.
    const auto all = MathUtil::GetRandom(pool, 10);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>(pool.begin(), pool.end()));
    EXPECT_EQ(all.size(), pool.size());
    EXPECT_TRUE(MathUtil::GetRandom(pool, 0).empty());
    EXPECT_TRUE(MathUtil::GetRandom(std::vector<int>{}, 2).empty());
}

TEST(MathUtilTest, RandomRatioReadsOneOfItsNumbers) {
    Engine::Random::InitState(3);
    EXPECT_FLOAT_EQ(MathUtil::RandomRatio("1.5"), 1.5f);
    std::set<float> seen;
    // With 200 draws each of the three numbers is all but certain to turn up, and the fixed seed
    // makes the outcome repeat. Spaces around a number must not matter.
    for (int i = 0; i < 200; ++i)
        seen.insert(MathUtil::RandomRatio(" 0.8;1.2 ;1.5 "));
    EXPECT_EQ(seen, (std::set<float>{0.8f, 1.2f, 1.5f}));
    EXPECT_THROW(MathUtil::RandomRatio("cheap"), std::invalid_argument);
}

TEST(MathUtilTest, MechanicalConversions) {
    EXPECT_EQ(MathUtil::HoursToSeconds(3), 10800);
    // 90061 = 86400 + 3600 + 60 + 1. In the next line the days are zero and are left out.
    EXPECT_EQ(MathUtil::SecondsToHours(90061.0f), "1d 1h 1m 1s");
    EXPECT_EQ(MathUtil::SecondsToHours(3725.0f), "1h 2m 5s");
    EXPECT_EQ(MathUtil::SecondsToMinutes(45.0f), "45s");
    EXPECT_EQ(MathUtil::SecondsToMinutes(120.0f), "2min");
    EXPECT_EQ(MathUtil::SecondsToMinutes(125.0f), "2min5s");
    // Halves go away from zero, on both sides of it. 0.125 is exact in binary, so it is a true
    // half as well.
    EXPECT_EQ(MathUtil::FloatToString(2.5f, 0), "3");
    EXPECT_EQ(MathUtil::FloatToString(-2.5f, 0), "-3");
    EXPECT_EQ(MathUtil::FloatToString(0.125f, 2), "0.13");
    EXPECT_EQ(MathUtil::FloatToString(3.0f, 2), "3.00");
    EXPECT_EQ(MathUtil::Sign(0.0), 1);
    EXPECT_EQ(MathUtil::Sign(-0.1), -1);
    // 5.5 becomes 5, as the fraction is dropped. The factor is held between 0 and 1, so 2 gives
    // the end and -1 the start.
    EXPECT_EQ(MathUtil::Lerp(0.0, 10.0, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0.0, 10.0, 2.0f), 10);
    EXPECT_EQ(MathUtil::Lerp(0.0, 10.0, -1.0f), 0);
    // (15 - 10) / (20 - 10) * 100 = 50; for 30 the same formula gives 200, beyond the target
    // range.
    EXPECT_DOUBLE_EQ(MathUtil::ConvertWithClamp(15, 10, 20, 0, 100), 50.0);
    EXPECT_DOUBLE_EQ(MathUtil::ConvertWithClamp(30, 10, 20, 0, 100), 200.0); // no clamping
    EXPECT_EQ(MathUtil::IntToHex(255), "FF");
    EXPECT_EQ(MathUtil::IntToHex(-1), "FFFFFFFF");
    EXPECT_EQ(MathUtil::HexToInt("ff"), 255u);
    EXPECT_THROW(MathUtil::HexToInt("xyz"), std::invalid_argument);
    EXPECT_THROW(MathUtil::HexToInt(""), std::invalid_argument);
}

TEST(MathUtilTest, SeededDrawsRepeat) {
    MathUtil::InitSeed(42);
    EXPECT_EQ(MathUtil::Seed, 42);
    const int a = MathUtil::RandomSystem(0, 1000);
    const int b = MathUtil::Random(0, 1000);
    // The same seed must reset both sources, so the draws are repeated in the same order as
    // before.
    MathUtil::InitSeed(42);
    EXPECT_EQ(MathUtil::RandomSystem(0, 1000), a);
    EXPECT_EQ(MathUtil::Random(0, 1000), b);
    for (int i = 0; i < 200; ++i) {
        const int r = MathUtil::Random(1, 3);
        EXPECT_TRUE(r >= 1 && r <= 3);
        const float f = MathUtil::RandomSystem(1.0f, 2.0f);
        // The small excess allows for float rounding at the upper end.
        EXPECT_TRUE(f >= 1.0f && f <= 2.0001f);
    }
}

} // namespace

namespace {

TEST(MathUtilVectorTest, DistancesIgnoreTheOtherAxis) {
    // Only x and z count: 3 and 4 give 5, and the 100 in y has no effect.
    EXPECT_FLOAT_EQ(MathUtil::GetDistance({0, 0, 0}, {3, 100, 4}), 5.0f);
    EXPECT_FLOAT_EQ(MathUtil::GetDistance2D({0, 0}, {3, 4}), 5.0f);
}

TEST(MathUtilVectorTest, AnglesAndRotation) {
    // The angle is measured in the x-z plane from +x towards +z, from the second point to the
    // first.
    EXPECT_FLOAT_EQ(MathUtil::GetAngle(Engine::Vector3{0, 0, 1}, Engine::Vector3{0, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(MathUtil::GetAngle(Engine::Vector2{-1, 0}, Engine::Vector2{0, 0}), 180.0f);
    // The offset from the pivot is (1, 0) in x and z; a quarter turn makes it (0, 1), which puts
    // the point at x = 1, z = 2. The height is kept.
    const Engine::Vector3 turned = MathUtil::AddRotateAround({1, 0, 1}, {2, 5, 1}, 90.0f);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(turned.y, 5.0f);
    EXPECT_NEAR(MathUtil::GetDistance({1, 0, 1}, turned), 1.0f, 1e-5f);
}

TEST(MathUtilVectorTest, RandomRotationStaysInRange) {
    Engine::Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        const Engine::Vector3 r = MathUtil::RandomRotation(-30.0f, 30.0f);
        for (float c : {r.x, r.y, r.z})
            EXPECT_TRUE(c >= -30.0f && c <= 30.0f);
    }
}

TEST(MathUtilVectorTest, ComponentWiseAndColours) {
    EXPECT_EQ(MathUtil::AbsVector3({-1, 2, -3}), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(MathUtil::SqrtVector3({4, 9, 16}), Engine::Vector3(2, 3, 4));
    EXPECT_EQ(MathUtil::PowVector3({2, 3, 4}, 2.0f), Engine::Vector3(4, 9, 16));
    // The top byte is alpha, then red, green and blue: 0x80 gives 128 / 255 and 0xFF gives full
    // red.
    const Engine::Color color = MathUtil::IntToColor(0x80FF0000u);
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.0f);
    EXPECT_NEAR(color.a, 128.0f / 255.0f, 1e-6f);
    // Each byte becomes a fraction and comes back, so no channel may lose a step to rounding.
    EXPECT_EQ(MathUtil::ColorToInt(MathUtil::IntToColor(0xFF102030u)), 0xFF102030u);
}

} // namespace
