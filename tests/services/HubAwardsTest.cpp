// Rewards, prices, their toasts and the icons of the services hub.
#include <gtest/gtest.h>

#include "data/config/CashTwenMode.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "framework/ui/HudManager.h"
#include "services/hud/CommonHintHubMediator.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using Config::ConstConfig;

// Fixture with a small known purse on a started level. The table-driven tests run many cases on
// one hub, so model values, toasts and recorded events carry over from case to case unless a loop
// resets them.
class HubAwardsTest : public HubFixture {
protected:
    // The level starts first, so the amounts set here are the ones the tests see. Listening to the
    // save event comes last; Raised then shows whether a call asked for a save.
    void SetUp() override {
        StartLevel();
        Model().SetCash(100);
        Model().SetPearl(5);
        Model().SetFamePlate(2);
        Listen(std::string(ConstConfig::Event_DateMesage));
    }
    // Everything except Cash and Pearl falls through to the fame plates, so a type that is no
    // currency must not be asked about here. The table marks those rows with -1.
    int Balance(AwardType type) {
        return type == AwardType::Cash    ? Model().Cash()
               : type == AwardType::Pearl ? Model().Pearl()
                                          : Model().FamePlate();
    }
};

// One payment request with its expected outcome. The answer is true when the amount is held, even
// though the method's name speaks of a deficit.
struct CurrencyCase {
    const char* name;
    AwardType type;
    int count;
    bool checkOnly;
    bool answer;
    int balanceAfter;  // of the asked currency (-1: not a currency)
    const char* toast; // "" for none
    bool saved;        // "DateMesage" raised
};

// The edges are here: a price of 0 succeeds and still saves, holding exactly the price is enough
// (5 pearls of 5), check-only takes nothing but still shows the shortage toast, and a negative or
// non-currency request fails silently.
const CurrencyCase kCurrencyCases[] = {
    {"CashPaid", AwardType::Cash, 30, false, true, 70, "", true},
    {"CashZeroStillSaves", AwardType::Cash, 0, false, true, 100, "", true},
    {"CashShort", AwardType::Cash, 101, false, false, 100, "货币不足!", false},
    {"PearlCheckOnly", AwardType::Pearl, 5, true, true, 5, "", false},
    {"PearlShort", AwardType::Pearl, 6, false, false, 5, "珍珠不足!", false},
    {"FamePlateShort", AwardType::FamePlate, 3, true, false, 2, "声誉牌不足!", false},
    {"FamePlatePaid", AwardType::FamePlate, 2, false, true, 0, "", true},
    {"NoneIsNotPayable", AwardType::None, 1, false, false, -1, "", false},
    {"SkinIsNotPayable", AwardType::Skin, 1, false, false, -1, "", false},
    {"NegativeCashRefused", AwardType::Cash, -50, false, false, 100, "", false},
};

TEST_F(HubAwardsTest, IsMoneyDeficitPaysOnlyWhatIsHeld) {
    for (const CurrencyCase& c : kCurrencyCases) {
        SCOPED_TRACE(c.name);
        // Paying rows lower the purse (CashPaid leaves 100 - 30 = 70), so each row starts again
        // from the same three balances.
        Model().SetCash(100);
        Model().SetPearl(5);
        Model().SetFamePlate(2);
        RunFrames(70); // earlier toasts have gone
        // Cleared just before the call under test, so the size checked below counts this row's
        // saves and nothing from the rows before it.
        Raised(std::string(ConstConfig::Event_DateMesage)).clear();

        EXPECT_EQ(Hub().IsMoneyDeficit(c.type, c.count, c.checkOnly), c.answer);
        if (c.balanceAfter >= 0) {
            EXPECT_EQ(Balance(c.type), c.balanceAfter);
        }
        const std::vector<std::string> lines = ToastLines();
        // The first character decides: an empty string starts with its terminator, which reads as
        // false and means that no toast is expected.
        if (*c.toast)
            EXPECT_EQ(lines, std::vector<std::string>{c.toast});
        else
            EXPECT_TRUE(lines.empty());
        EXPECT_EQ(Raised(std::string(ConstConfig::Event_DateMesage)).size(), c.saved ? 1u : 0u);
    }
}

// Balances are not reset between cases, because the method must leave them alone; a payment in one
// case would also upset the later ones. None is always affordable, whatever the count, while
// Carrier and a negative count are refused without a toast.
TEST_F(HubAwardsTest, HasMoneyDeficitNeverPays) {
    const struct {
        AwardType type;
        int count;
        bool answer;
        const char* toast;
    } cases[] = {
        {AwardType::None, 1000, true, ""},          {AwardType::Cash, 100, true, ""},
        {AwardType::Cash, 101, false, "货币不足!"}, {AwardType::Pearl, 6, false, "珍珠不足!"},
        {AwardType::Carrier, 1, false, ""},         {AwardType::Pearl, -1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        RunFrames(70); // earlier toasts have gone
        EXPECT_EQ(Hub().HasMoneyDeficit(c.type, c.count), c.answer);
        EXPECT_EQ(Model().Cash(), 100);
        EXPECT_EQ(Model().Pearl(), 5);
        if (*c.toast)
            EXPECT_EQ(ToastLines(), std::vector<std::string>{c.toast});
        else
            EXPECT_TRUE(ToastLines().empty());
    }
}

// A whole list is granted in one call and the callback runs once for the list, not once per row.
// The caller has to raise the save itself, as no save event comes from here.
TEST_F(HubAwardsTest, AwardsChangeTheModelButSaveNothing) {
    auto award = [](AwardType type, int count) {
        Config::l_AwardConfig row;
        row.AwardCode = type;
        row.AwardCount = count;
        return row;
    };
    int done = 0;
    // For a skin, AwardCount holds the skin's id and not a quantity: 4 is given twice and must
    // appear once in the owned list, next to skin 1, which was there already.
    Hub().OnGetAward({award(AwardType::Cash, 50), award(AwardType::Pearl, 2), award(AwardType::FamePlate, 1),
                      award(AwardType::Skin, 4), award(AwardType::Skin, 4), award(AwardType::Yuan, 9)},
                     [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Model().Cash(), 150);
    EXPECT_EQ(Model().Pearl(), 7);
    EXPECT_EQ(Model().FamePlate(), 3);
    EXPECT_EQ(Model().PersonPowerAndPifuStorage().PersonPifuList, (std::vector<int>{1, 4}));
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_DateMesage)).empty());

    // The overload for a single row. For a carrier the count is the ride's id, so 3 becomes the
    // ride in use and its time starts running.
    Hub().OnGetAward(award(AwardType::Carrier, 3), [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(LoadResourceController::RideId_using, 3);
    EXPECT_GT(Hub().UsingTime_Ride(), 0);
}

// With index 0 the cash icon follows the hotel (hotel 2 gives Cash2), otherwise the index wins (3
// gives Cash3). A skin goes through its row's Uid, so id 3 becomes skin_12, and id 5, which has no
// row, uses its own number. Types without an icon of their own share comIcon.
TEST_F(HubAwardsTest, MoneyIconPaths) {
    LoadRows<Config::l_PersonPifuConfig>({{{"Id", "3"}, {"Uid", "12"}, {"Type", "Free"}}});
    const struct {
        AwardType type;
        int index;
        int hotel;
        const char* path;
    } cases[] = {
        {AwardType::Cash, 0, 2, "UITexture/Money/Cash2"},
        {AwardType::Cash, 3, 1, "UITexture/Money/Cash3"},
        {AwardType::Pearl, 0, 1, "UITexture/Money/Diamond"},
        {AwardType::FamePlate, 0, 1, "UITexture/Money/Gold"},
        {AwardType::Adv, 0, 1, "UITexture/icon_noads"},
        {AwardType::NoAdv, 0, 1, "UITexture/icon_noads"},
        {AwardType::Skin, 3, 1, "UITexture/skin/skin_12"},
        {AwardType::Skin, 5, 1, "UITexture/skin/skin_5"},
        {AwardType::Carrier, 7, 1, "UITexture/ride/ride_7"},
        {AwardType::Yuan, 0, 1, "UITexture/comIcon"},
        {AwardType::Hotel, 0, 1, "UITexture/comIcon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadResourceController::GetMoneyIconPath(c.type, c.index, c.hotel), c.path);
}

// These tags are put inside text, so a type without a sprite must give an empty string and not a
// broken tag.
TEST_F(HubAwardsTest, InlineSpriteTags) {
    EXPECT_EQ(Hub().GetMoneyStr(AwardType::Cash), "<sprite=\"CashIcon1\" index=0>");
    EXPECT_EQ(Hub().GetMoneyStr(AwardType::Pearl), "<sprite=\"DiamondIcon\" index=0>");
    EXPECT_EQ(Hub().GetMoneyStr(AwardType::FamePlate), "<sprite=\"GoldIcon\" index=0>");
    EXPECT_EQ(Hub().GetMoneyStr(AwardType::Adv), "<sprite=\"Adv\" index=0>");
    EXPECT_EQ(Hub().GetMoneyStr(AwardType::Skin), "");
}

TEST_F(HubAwardsTest, FreeSkinsAreGrantedOnceTheirConditionHolds) {
    // Level-gated skin (Type 12 Level), a priced one, one already owned.
    LoadRows<Config::l_PersonPifuConfig>({
        {{"Id", "1"}, {"Uid", "1"}, {"Type", "Free"}},
        {{"Id", "2"}, {"Uid", "20"}, {"Type", "Level"}, {"TypeAddition", "2"}},
        {{"Id", "3"}, {"Uid", "30"}, {"Type", "Level"}, {"TypeAddition", "1"}, {"NeedCode1", "Pearl"}},
    });
    // Row 2 asks for level 2, which is not reached yet. Row 3 asks for level 1 but has a price in
    // NeedCode1, so it is not given away in either call.
    Hub().PifuUnlockSatate();
    EXPECT_EQ(Model().PersonPowerAndPifuStorage().PersonPifuList, (std::vector<int>{1}));
    EXPECT_FALSE(LoadResourceController::IsPifuAwardHint);

    // Reaching the level exactly is enough. The list receives the row's Id (2), not its Uid (20),
    // and the hint flag goes up because something new was granted.
    Model().SaveLvl(2);
    Hub().PifuUnlockSatate();
    EXPECT_EQ(Model().PersonPowerAndPifuStorage().PersonPifuList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(LoadResourceController::IsPifuAwardHint);
}

TEST_F(HubAwardsTest, ToastsShareOneWindowThatClosesAfterTheLastLine) {
    using UI::Hud::CommonHintHubMediator;
    Hub().OnCommonHintClick("first");
    // The second line starts when the first is 30 frames old, so their lifetimes overlap.
    RunFrames(30); // half a second
    Hub().OnCommonHintClick("second");
    EXPECT_EQ(ToastLines(), (std::vector<std::string>{"first", "second"}));
    // The first line is now 65 frames old and gone, the second 35 and still there. After 30 more
    // frames the second reaches 65 too, and the window closes with it. The waits of 70 frames in
    // the tests above rely on this lifetime.
    RunFrames(35); // the first line has gone, the second still rises
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"second"});
    EXPECT_TRUE(hudManager.IsAdditionalHud<CommonHintHubMediator>());
    RunFrames(30);
    EXPECT_TRUE(ToastLines().empty());
    EXPECT_FALSE(hudManager.IsAdditionalHud<CommonHintHubMediator>());
}

TEST_F(HubAwardsTest, RewardFlightRequestCarriesTypePointAndCount) {
    // SetUp records the save event alone, so this one needs its own listener before the request is
    // raised.
    Listen(std::string(ConstConfig::Event_OpenCashTwen));
    LoadResourceController::ShoujiTween(AwardType::Pearl, {1, 2, 3}, 7);
    auto& raised = Raised(std::string(ConstConfig::Event_OpenCashTwen));
    ASSERT_EQ(raised.size(), 1u);
    // The event's data travels as std::any, so the cast must name the exact type sent, or it
    // throws. The size is asserted first because raised[0] needs an element.
    const auto& mode = std::any_cast<const Config::CashTwenMode&>(raised[0]);
    EXPECT_EQ(mode.type, static_cast<int>(AwardType::Pearl));
    EXPECT_EQ(mode.startPosition, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(mode.progressDelta, 7);
}

} // namespace
} // namespace Game::Testing
