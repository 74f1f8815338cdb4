// What one power step shows and adds: its value text, the bonus field its code feeds (whole
// units for the goods carried, nothing for unknown codes), and a value that is no number.
#include <string>

#include <gtest/gtest.h>

#include "data/model/PersonPowerAndPifuStorage.h"
#include "progression/person/PersonHudMediator.h"
#include "progression/person/PowerValue.h"

namespace Game::UI::Hud {
namespace {

using Config::PowerAwardType;

// A fractional part, not a size below one, makes a percentage: "1.5" reads "+150%", while "2.0"
// keeps its written form as "+2.0". Text that is no number still gets the plus sign, though Parse
// refuses it.
TEST(PowerValueText, FractionsArePercentagesAndWholeNumbersStayAsWritten) {
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {{"0.05", "+5%"}, {"0.03", "+3%"}, {"1.5", "+150%"}, {"2", "+2"}, {"2.0", "+2.0"},
                          {" 0.1 ", "+10%"}, {"abc", "+abc"}};
    for (const Case& c : cases) EXPECT_EQ(PowerValue::Text(c.value), c.text) << c.value;
    EXPECT_FALSE(PowerValue::Parse("abc"));
    EXPECT_FALSE(PowerValue::Parse(""));
    // Trailing characters refuse the whole value; the readable 0.05 at the front is not kept.
    EXPECT_FALSE(PowerValue::Parse("0.05x"));
    EXPECT_DOUBLE_EQ(*PowerValue::Parse("0.05"), 0.05);
}

TEST(PowerStepBonus, EachCodeFeedsItsFieldAndTheGoodsCarriedTakeWholeUnits) {
    struct Case {
        PowerAwardType code;
        const char* value;
        float Config::PersonPowerAndPifuStorage::*field; // null: the goods count (or nothing)
        float expected;
        int transfer;
    };
    using S = Config::PersonPowerAndPifuStorage;
    // The goods row shows the cut to whole units: 1.5 adds 1, where rounding would give 2. The
    // None row carries a valid number, so it passes StepValue and shows that the code alone leaves
    // the goods count at 0.
    const Case cases[] = {
        {PowerAwardType::LvGuanShouRu, "0.05", &S::addition_Income, 0.05f, 0},
        {PowerAwardType::YiDongSuDu, "0.03", &S::addition_Speed, 0.03f, 0},
        {PowerAwardType::KuoDaXianJinShouJiBanJing, "0.1", &S::addition_CollectRadius, 0.1f, 0},
        {PowerAwardType::ZengJiaXiaoFeiShouRU, "0.2", &S::addition_Tip, 0.2f, 0},
        {PowerAwardType::TiGaoQingJieSuDU, "0.25", &S::addition_CleraSpeed, 0.25f, 0},
        {PowerAwardType::KuoDaQingJieBanJing, "0.5", &S::addition_CleraRadius, 0.5f, 0},
        {PowerAwardType::ChanPinYunZhuanShuLiang, "1.5", nullptr, 0.0f, 1},
        {PowerAwardType::None, "3", nullptr, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // AddBonus adds to what the storage holds, so each case starts from a fresh one.
        S storage;
        Config::l_PersonPowerConfig row;
        row.AdditionCode = c.code;
        row.AdditionValue = c.value;
        const auto value = PersonHudMediator::StepValue(row);
        // This has to stop the test on failure, because the value is dereferenced next.
        ASSERT_TRUE(value);
        PersonHudMediator::AddBonus(storage, row, *value);
        if (c.field != nullptr) EXPECT_FLOAT_EQ(storage.*c.field, c.expected);
        // Checked for the float fields' rows too, so a bonus that also reached the goods count
        // would show.
        EXPECT_EQ(storage.addition_Transfer, c.transfer);
    }
    Config::l_PersonPowerConfig broken;
    broken.AdditionValue = "五";
    EXPECT_FALSE(PersonHudMediator::StepValue(broken)) << "a step whose value is no number is refused";
}

} // namespace
} // namespace Game::UI::Hud
