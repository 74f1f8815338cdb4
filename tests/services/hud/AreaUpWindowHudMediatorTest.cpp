/*
 * Checks the window where a player pays what an area still asks for, cash and goods, with pearls
 * or bit by bit with adverts. AdvertShare is tested by itself with plain numbers; the other tests
 * build an area with MakeArea, open the window on it and press its buttons. The window changes
 * that same AreaModel, so the results are read from the area as well as from the texts, the pearls
 * and the saved remainder. It closes once nothing is missing.
 */
#include "services/hud/AreaUpWindowHudMediator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "places/common/AreaModel.h"
#include "tests/services/hud/PlayWindowFixture.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

using Config::InventoryType;
using UI::Hud::AreaUpWindowHudMediator;
using UI::Hud::AreaUpWindowHudView;

// Shown in place of an amount where nothing is asked, such as the cash of an area with a price of
// 0.
constexpr const char* kTick = "<sprite=\"Dui\" index=0>";
constexpr const char* kBuy = "Panel/Buy/BuyButton";
constexpr const char* kAdv = "Panel/Adv/AdvButton";

// One advert's share of a condition: num / sum to a tenth (ties to even), times 10.
struct ShareCase {
    const char* name;
    int num;
    int sum;
    int share;
};

// Readable case names in the test list.
void PrintTo(const ShareCase& c, std::ostream* out) {
    *out << c.name;
}

class AdvertShareTest : public testing::TestWithParam<ShareCase> {};

// The share is also capped at num. 5 of 20 is 0.25, which rounds to 0.2 and gives 2; 15 of 20 is
// 0.75, which rounds to 0.8 and gives 8. 1 of 3 would give 3 but only 1 is wanted, and a sum of 0
// must give 0 in spite of the division.
TEST_P(AdvertShareTest, RoundsTheRatioToATenthInSinglePrecision) {
    const ShareCase& c = GetParam();
    EXPECT_EQ(AreaUpWindowHudView::AdvertShare(c.num, c.sum, 10), c.share);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, AdvertShareTest,
    testing::Values(ShareCase{"QuarterTiesDown", 5, 20, 2}, ShareCase{"ThreeQuartersTiesUp", 15, 20, 8},
                    ShareCase{"SevenOfTenGivesSeven", 7, 10, 7}, ShareCase{"AtMostWhatIsWanted", 1, 3, 1},
                    ShareCase{"NothingWanted", 0, 0, 0}, ShareCase{"AllOfOne", 4, 4, 4}),
    [](const testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

// The place tables give the money box its worth (the cash share is a third of it).
struct PlaceTables : HotelSceneFixture {
    using GameManagerFixture::ClearTables;
    using HotelSceneFixture::LoadShippedTables;
};

class AreaUpWindowTest : public PlayWindowFixture {
protected:
    AreaUpWindowTest() {
        PlaceTables::LoadShippedTables();
        view = AddWindow<AreaUpWindowHudView>("AreaUpWindowHud");
        StartLevel();
    }
    // Closes the window before the members are destroyed, since it was opened on a plain pointer
    // to the area.
    ~AreaUpWindowTest() override {
        hudManager.ClearAdditional();
        PlaceTables::ClearTables();
    }

    // An area asking for `price` cash and the given goods.
    void MakeArea(int price, std::vector<std::pair<InventoryType, int>> goods) {
        Config::l_AreaConfig row;
        row.PricePurchase = price;
        area = std::make_unique<Level::AreaModel>("area2", 0, Config::EntityType::Area, row);
        // Keeps the order of the goods, so purchase[0] belongs to Goods0 and to advert Slot1;
        // Slot0 is the cash.
        for (auto [type, num] : goods) {
            Config::l_PurchaseConfig condition;
            condition.Type = type;
            condition.Num = num;
            area->purchase.push_back(condition);
        }
    }
    // Needs MakeArea first. The window works on the area itself, so the area must not be replaced
    // while it is open.
    void Open() { Hub().OpenAreaUpWindow(area.get()); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<AreaUpWindowHudMediator>(); }

    Engine::Ref<AreaUpWindowHudView> view;
    std::unique_ptr<Level::AreaModel> area;
};

TEST_F(AreaUpWindowTest, GoodsOfFiveAndFifteenLoseTwoAndEightPerAdvertAndCostThreePearls) {
    MakeArea(0, {{InventoryType::Booze, 5}, {InventoryType::Wood, 15}});
    Open();
    EXPECT_EQ(TextAt(*view, "Panel/Cash/Text"), kTick);
    EXPECT_EQ(TextAt(*view, "Panel/Goods/Goods0/Text"), "5");
    EXPECT_EQ(TextAt(*view, "Panel/Goods/Goods1/Text"), "15");
    // The goods add up to 20, which costs 20 / 10 + 1 = 3 pearls; no cash is asked, so it adds
    // nothing.
    EXPECT_EQ(TextAt(*view, "Panel/Buy/Price/Text"), "3");
    EXPECT_EQ(TextAt(*view, "Panel/Adv/Slots/Slot1/Text"), "2/5");
    EXPECT_EQ(TextAt(*view, "Panel/Adv/Slots/Slot2/Text"), "8/15");
    EXPECT_EQ(TextAt(*view, "Panel/Adv/Slots/Slot0/Text"), kTick);

    ASSERT_TRUE(Press(*view, kAdv)) << "adverts are granted at once here";
    // 5 - 2 = 3 and 15 - 8 = 7 remain. They add up to 10, so the next advert's shares are 3 and 7,
    // and it clears both.
    EXPECT_EQ(area->purchase[0].Num, 3);
    EXPECT_EQ(area->purchase[1].Num, 7);
    EXPECT_EQ(TextAt(*view, "Panel/Adv/Slots/Slot1/Text"), "3/3") << "3 of 10 is a share of 3";
    EXPECT_EQ(Model().LoadAreaGoodsRemaining("area2", InventoryType::Wood, -1), 7) << "saved at once";
    ASSERT_TRUE(Press(*view, kAdv));
    EXPECT_FALSE(IsOpen()) << "nothing is missing any more";
}

TEST_F(AreaUpWindowTest, ExactPearlsPayEverythingLeaveNoneAndClose) {
    MakeArea(5000, {{InventoryType::Booze, 12}});
    Open();
    const int cashShare = Hub().GetABoxMoney() / 3;
    // The share is a divisor in the price below, so it must not be 0.
    ASSERT_GT(cashShare, 0);
    // Whole-number division throughout: the goods cost 12 / 10 + 1 = 2, and with a cash share of
    // 600, for example, the cash would cost 5000 / 600 + 1 = 9, making 11.
    const int price = 12 / 10 + 1 + 5000 / cashShare + 1;
    EXPECT_EQ(view->buyPrice, price);
    // One advert brings no more cash than the area still asks for.
    EXPECT_EQ(view->AdvCash, std::min(cashShare, 5000));
    Model().SetPearl(price);
    ASSERT_TRUE(Press(*view, kBuy));
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(area->PricePurchase, 0);
    EXPECT_EQ(area->purchase[0].Num, 0);
}

TEST_F(AreaUpWindowTest, TooFewPearlsChangeNothing) {
    MakeArea(0, {{InventoryType::Booze, 5}});
    Open();
    // One pearl short, the closest amount that must still be refused.
    Model().SetPearl(view->buyPrice - 1);
    ASSERT_TRUE(Press(*view, kBuy));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(area->purchase[0].Num, 5);
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"珍珠不足!"});
}

TEST_F(AreaUpWindowTest, MoreConditionsThanButtonsAreNeitherShownNorPricedAndAnAdvertTakesOnlyCash) {
    MakeArea(900, {{InventoryType::Booze, 5}, {InventoryType::Wood, 5}, {InventoryType::Saddle, 5}});
    Open();
    // Only the first two goods count, 5 + 5 = 10, which gives 10 / 10 + 1 = 2 pearls; the cash
    // part is added to that.
    EXPECT_EQ(view->buyPrice, 10 / 10 + 1 + 900 / (Hub().GetABoxMoney() / 3) + 1);
    ASSERT_TRUE(Press(*view, kAdv));
    EXPECT_EQ(area->purchase[0].Num, 5) << "the shares do not fit the conditions";
    // The advert still takes its cash share off the price, though the goods stay as they were.
    EXPECT_LT(area->PricePurchase, 900);
}

} // namespace
} // namespace Game::Testing
