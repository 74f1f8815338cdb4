// The shop on its shipped template, over a level on a fresh hub: where it scrolls to, how the
// cash packs, pearl packs and daily deals are drawn and priced, what a press pays, grants and
// counts (and what reaches the disk with it), and the guide step that holds it.
#include "progression/shop/ShoppingHudMediator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/device/Application.h"
#include "framework/core/Timer.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/ActivityHudView.h"
#include "progression/activity/OfferWindows.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "progression/activity/SpecialOfferHudView.h"
#include "progression/shop/ShopWindows.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/ComAwardHudView.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::ComAwardHudMediator;
using UI::Hud::ComAwardMode;
using UI::Hud::ShoppingHudMediator;
using UI::Hud::ShoppingHudView;
using UI::Hud::ShoppingItemView;

constexpr int BoxMoney = 23; // level 1 x room 2's price 4 x 3 + one pick x (room 3's price 10 + fee 1)

const std::string Cash = "Scroll/Content/Cash/";
const std::string Pearls = "Scroll/Content/Pearls/";
const std::string Deals = "Scroll/Content/Deals/";

// Runs the real mediator and view against rows loaded by the test. The constructor leaves a
// started level with 100 saved pearls and the shop closed, so a test can still change offers,
// purse or table before it calls Open, which draws the rows.
class ShoppingHudTest : public PlayWindowFixture {
protected:
    ShoppingHudTest() {
        Level::Interface::RegisterInterfaceComponents();
        UI::Hud::RegisterShopWindows();
        UI::Hud::RegisterOfferWindows();
        view = AddWindow<ShoppingHudView>("ShoppingHud");
        AddWindow<UI::Hud::ComAwardHudView>("ComAwardHud");
        AddWindow<UI::Hud::ActivityHudView>("ActivityHud");
        AddWindow<UI::Hud::SpecialOfferHudView>("SpecialOfferHud");
        LoadShop();
        // Groups 40 and 41 are the ones the two gift rows of LoadShop name in AwardGroup: 10
        // pearls with 20 plates, and 10 pearls with 5 plates.
        LoadRows<Config::l_AwardConfig>({{{"Id", "1"}, {"Group", "40"}, {"AwardCode", "Pearl"}, {"AwardCount", "10"}},
                                         {{"Id", "2"}, {"Group", "40"}, {"AwardCode", "FamePlate"}, {"AwardCount", "20"}},
                                         {{"Id", "3"}, {"Group", "41"}, {"AwardCode", "Pearl"}, {"AwardCount", "10"}},
                                         {{"Id", "4"}, {"Group", "41"}, {"AwardCode", "FamePlate"}, {"AwardCount", "5"}}});
        // These prices and the entrance fee below are the inputs of BoxMoney: 1 x 4 x 3 gives 12,
        // and 10 + 1 gives 11, together 23. Changing one of them shifts the cash amounts expected
        // further down.
        LoadRows<Config::l_RoomConfig>(
            {{{"Id", "2"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "2"}, {"PricePurchase", "4"}},
             {{"Id", "3"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "3"}, {"PricePurchase", "10"}}});
        std::vector<Row> levels;
        for (int id = 1; id <= 3; ++id)
            levels.push_back({{"Id", std::to_string(id)}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"EntranceFee", "1"}});
        LoadRows<Config::l_RoomLvlConfig>(levels);
        context.Install(timer);
        context.ApplyInstall();
        // The hooks are moved away here, but their draw function holds the fixture's pointer, so a
        // later change of drawOffset still takes effect.
        StartLevel(std::move(hooks));
        manager->RefInitializeDate(); // the shop day: counters sized to the table
        Model().SetPearl(100);
        // Saved so that a comparison with Saved() starts from the same 100 pearls as the model in
        // memory.
        Model().Save();
    }
    ~ShoppingHudTest() override {
        // The windows go first, while the view, the timer and the other fixture members still
        // exist. The two settings below are static and would otherwise carry over into the next
        // test.
        hudManager.ClearAdditional();
        Engine::Application::ClearInternetReachability();
        LoadResourceController::IsCloseAds = false;
    }

    // Three cash packs, three pearl packs and three daily deals (two without `thirdDeal`): as
    // many rows as the template has row views. `pearlsShown` is the pearl section's flag.
    static void LoadShop(const std::string& pearlsShown = "1", bool thirdDeal = true) {
        // With the box at 23 the three packs give 49, 90 and 140 cash. CanBuyCount 2 is what
        // disables a pack's button after its second purchase.
        auto cash = [](const char* id, const char* price, const char* ratio) {
            return Row{{"Id", id},          {"CurrencyCode", "Pearl"},      {"Price", price},
                       {"PriceRatio", "0.8"}, {"CanBuyCount", "2"},           {"AwardCode", "Cash"},
                       {"AwardRatio", ratio}, {"ShopCode", "ExchangeCash"},   {"IsShow", "1"},
                       {"DurationTime", "6"}, {"RefreshTime", "24"},          {"IsOpenActivity", "1"}};
        };
        // The currency picks the button's look: Yuan shows the Get part, Adv the advert part with
        // its counter.
        auto pearl = [&](const char* id, const char* currency, const char* count) {
            return Row{{"Id", id},         {"CurrencyCode", currency}, {"Price", "6"},         {"AdvPrice", "3"},
                       {"CanBuyCount", "1"}, {"AwardCode", "Pearl"},     {"AwardCount", count}, {"ShopCode", "GetPearl"},
                       {"IsShow", pearlsShown}};
        };
        auto deal = [](const char* id, const char* award, const char* count) {
            return Row{{"Id", id},         {"CurrencyCode", "Adv"}, {"Price", "1"},      {"CanBuyCount", "3"},
                       {"AwardCode", award}, {"AwardCount", count}, {"ShopCode", "AdvFree"}, {"IsShow", "1"}};
        };
        // Ids need not be consecutive. The purchase counters go by a row's place within its
        // section, so id 3 is entry 0 of exchangeCashBuyCount and id 12 is entry 0 of
        // advShopBuyCount.
        std::vector<Row> rows{
            {{"Id", "1"}, {"CurrencyCode", "Adv"}, {"Price", "5"}, {"AdvPrice", "5"}, {"PriceRatio", "0.6"},
             {"AwardGroup", "40"}, {"ShopCode", "HighGift"}, {"IsShow", "1"}, {"DurationTime", "24"},
             {"RefreshTime", "48"}},
            {{"Id", "2"}, {"CurrencyCode", "Adv"}, {"Price", "3"}, {"PriceRatio", "0.8"}, {"AwardGroup", "41"},
             {"ShopCode", "SurpriseGift"}, {"IsShow", "1"}, {"DurationTime", "12"}, {"RefreshTime", "24"},
             {"IsOpenActivity", "1"}},
            cash("3", "10", "0.7"), cash("4", "10", "1.3"), cash("5", "20", "1"),
            pearl("6", "Yuan", "60"), pearl("7", "Yuan", "330"), pearl("8", "Adv", "10"),
            deal("12", "FamePlate", "2"), deal("13", "Pearl", "5"),
        };
        // The count is 0 because this deal's amount is drawn from the money box when the shop is
        // drawn.
        if (thirdDeal) rows.push_back(deal("20", "Cash", "0"));
        LoadRows<Config::l_ShopConfig>(rows);
    }

    ShoppingHudMediator* Open(int whichOne = 0) { return hudManager.ShowAdditional<ShoppingHudMediator>(whichOne); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<ShoppingHudMediator>(); }
    bool AwardShown() const { return hudManager.IsAdditionalHud<ComAwardHudMediator>(); }
    // Null when no award window is open. Use the pointer before CloseAward, not after it.
    const ComAwardHudMediator* Award() const {
        for (int i = 0; i < hudManager.AdditionalCount(); ++i)
            if (auto* award = dynamic_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(i))) return award;
        return nullptr;
    }
    void CloseAward() { hudManager.HideAdditional<ComAwardHudMediator>(); }
    Config::ShoppingStorage& Storage() { return Model().ShoppingStorage(); }
    // Loads a second model from the store, so it shows what was really written and not what the
    // running model holds in memory.
    std::unique_ptr<Domain::GameModel> Saved() const { return Domain::GameModel::Load(config); }
    // Real adverts, and no network to show them: a press that needs one only shows a toast.
    void AdvertsUnavailable() {
        // Despite its name, true selects the real adverts; left at false, adverts answer at once.
        LoadResourceController::IsCloseAds = true;
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }
    // An offer needs both parts: the activity marked as shown and a ratio for each of the three
    // packs. Call it before Open, since prices are fixed when the rows are drawn; 0.8 turns 10
    // into 8.
    void CashOfferRuns(float ratio) {
        Model().SaveShowActivity(ConstConfig::ShopCash);
        Storage().shopCashCurrentRatio.assign(3, ratio);
    }

    // Draws take the low end of their range plus `drawOffset`; the last range is kept.
    GameManagerHooks hooks = [this] {
        GameManagerHooks made;
        // Only the pointer is captured, so it does no harm that drawOffset and drawnRange are
        // declared, and initialized, after the hooks.
        made.RandomRange = [this](int min, int max) {
            drawnRange = {min, max};
            return min + drawOffset;
        };
        return made;
    }();
    int drawOffset = 0;
    std::pair<int, int> drawnRange;
    // The timer's clock. Time passes for it when a test raises this value and then calls Update.
    // It is declared before the timer so that it is initialized before the clock can be read.
    double milliseconds = 0.0;
    Core::Timer timer{[this] { return milliseconds; }};
    Engine::Ref<ShoppingHudView> view;
};

// One opening: the argument given to Open, the section index expected from it and the scroll
// position expected for that index.
struct ScrollCase {
    int whichOne;
    int index;
    bool bottom; // the computed bottom of the column
    float top;   // otherwise
};

// Arguments outside the sections are clamped: 4 opens like 3, and -1 like 0.
TEST_F(ShoppingHudTest, OpensScrolledToTheChosenSectionTheBottomMeasuredFromTheShownSections) {
    const ScrollCase cases[] = {{0, 0, false, 0.0f}, {1, 1, false, 0.0f}, {2, 2, false, 700.0f},
                                {3, 3, true, 0.0f},  {4, 3, true, 0.0f},  {-1, 0, false, 0.0f}};
    // The second pass hides the pearl section, which shortens the column and so moves its bottom;
    // a fixed bottom position would fail one of the passes.
    for (const char* pearlsShown : {"1", "0"}) {
        LoadShop(pearlsShown);
        Hub().Initialize(); // the hub's offer rows are the new table's
        for (const ScrollCase& c : cases) {
            SCOPED_TRACE("opened with " + std::to_string(c.whichOne) + ", pearl section shown " + pearlsShown);
            Open(c.whichOne);
            EXPECT_EQ(view->TweenIndex, c.index);
            // Measured after Open, which settles the panels that are active. Each shown panel
            // counts its height plus a gap of 20, the last one included: heights 300 and 400 make
            // 740, and a viewport of 500 would put the bottom at 240.
            float column = 0.0f;
            for (const auto& panel : view->ShopGroup)
                if (panel->gameObject().activeInHierarchy()) column += panel->rect().height + 20.0f;
            const float viewport = view->_content->transform().parent()->gameObject()
                                       .GetComponent<Engine::RectTransform>()->rect().height;
            const float expected = c.bottom ? column - viewport : c.top;
            EXPECT_EQ(view->contentArray[static_cast<std::size_t>(c.index)], expected);
            RunSeconds(1.5f); // the opening, then the scroll
            EXPECT_FLOAT_EQ(view->_content->anchoredPosition.y, expected);
            hudManager.HideAdditional<ShoppingHudMediator>();
        }
    }
}

// A third of the box is taken as a whole number, multiplied by ratio and price, then cut to whole
// cash. Box 23 gives 7, so ratio 1 at price 20 makes 140; box 2 gives 0. In single precision 1.3 x
// 7 x 10 falls just below 91 and becomes 90. A ratio that is no number gives 0 instead of failing.
TEST_F(ShoppingHudTest, PackCashIsWorkedOutInSinglePrecisionFromTheMoneyBox) {
    struct Case {
        const char* ratio;
        int price, box, cash;
    };
    // 0.7 x 7 x 10 is 48.99... in double precision, 49 in single; 1.3 x 7 x 10 the other way.
    const Case cases[] = {{"0.7", 10, 21, 49}, {"1.3", 10, 21, 90}, {"1", 20, 23, 140},
                          {"1.5", 10, 2, 0},   {"x", 10, 21, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ratio) + " of box " + std::to_string(c.box));
        Config::l_ShopConfig row;
        row.AwardRatio = c.ratio;
        row.Price = c.price;
        EXPECT_EQ(ShoppingItemView::PackCash(row, c.box), c.cash);
    }
}

TEST_F(ShoppingHudTest, CashPacksShowTheirPriceAndTheCashOffersCutWithTheOldPrice) {
    // Stops here if the level's box differs from the constant, since the amounts below follow from
    // it: 0.7 x 7 x 10 is 49 and 1.3 x 7 x 10 is 90.
    ASSERT_EQ(Hub().GetABoxMoney(), BoxMoney);
    Open();
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/Num"), "49");
    EXPECT_EQ(TextAt(*view, Cash + "Cash1/Num"), "90");
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/BuyButton/Price"), "10");
    EXPECT_FALSE(Shown(*view, Cash + "Cash0/Discount")) << "no offer runs";
    hudManager.HideAdditional<ShoppingHudMediator>();

    CashOfferRuns(0.8f);
    // Nine lies between the two reduced prices, 8 and 16, so one opening shows both price colours.
    Model().SetPearl(9);
    Open();
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/BuyButton/Price"), "8");
    EXPECT_EQ(TextAt(*view, Cash + "Cash2/BuyButton/Price"), "16");
    ASSERT_TRUE(Shown(*view, Cash + "Cash0/Discount"));
    // The first line is the cut, 1 - 0.8 as a percentage; the second is the full price before it.
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/Discount/Line0"), "20%");
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/Discount/Line1"), "10");
    const auto price = [&](int row) {
        return At(*view, Cash + "Cash" + std::to_string(row) + "/BuyButton/Price")->GetComponent<Engine::Text>()->color;
    };
    EXPECT_EQ(price(0), Engine::Color(1, 1, 1, 1)) << "9 pearls pay 8";
    EXPECT_EQ(price(2), Engine::Color(1, 0, 0, 1)) << "but not 16";

    // The offer ends while the shop is open; the next redraw (a level change) drops the cut.
    Model().DelShowActivity(ConstConfig::ShopCash);
    manager->FireLevelChanged(1);
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/BuyButton/Price"), "10");
    EXPECT_FALSE(Shown(*view, Cash + "Cash0/Discount"));
}

TEST_F(ShoppingHudTest, APackPaysThePriceShownGrantsTheCashShownAndSavesBothWithItsCount) {
    CashOfferRuns(0.8f);
    const int cash = Model().LoadCash();
    Open();
    // The offer ends after the shop was drawn: the pack still costs what it showed.
    Model().DelShowActivity(ConstConfig::ShopCash);
    ASSERT_TRUE(Press(*view, Cash + "Cash0/BuyButton"));
    // 100 - 8. Charging the row's current price would leave 90.
    EXPECT_EQ(Model().Pearl(), 92);
    EXPECT_EQ(Model().LoadCash(), cash + 49) << "granted at the press";
    EXPECT_EQ(Storage().exchangeCashBuyCount, (std::vector<int>{1, 0, 0}));
    // Read while the award window is still open, so the save cannot depend on its being confirmed.
    const auto saved = Saved();
    EXPECT_EQ(saved->Pearl(), 92);
    EXPECT_EQ(saved->LoadCash(), cash + 49);
    EXPECT_EQ(saved->ShoppingStorage().exchangeCashBuyCount, (std::vector<int>{1, 0, 0}));

    const ComAwardHudMediator* award = Award();
    ASSERT_NE(award, nullptr);
    // In this mode the window only displays the award; granting again on confirmation would pay
    // the 49 cash twice.
    EXPECT_EQ(award->Mode, ComAwardMode::ShowOnly) << "already in the purse";
    ASSERT_EQ(award->Awards.size(), 1u);
    EXPECT_EQ(award->Awards[0].AwardCount, 49);
    CloseAward();

    ASSERT_TRUE(Press(*view, Cash + "Cash0/BuyButton"));
    // 92 - 10: with the offer gone, the second purchase costs the full price.
    EXPECT_EQ(Model().Pearl(), 82) << "the redraw after the grant priced it anew";
    EXPECT_FALSE(CanPress(*view, Cash + "Cash0/BuyButton")) << "bought as often as the row allows";
}

TEST_F(ShoppingHudTest, TooFewPearlsOnlyShowTheToast) {
    Model().SetPearl(9);
    const int cash = Model().LoadCash();
    Open();
    // The press itself succeeds, because a pack too dear for the purse keeps its button enabled;
    // the refusal comes from handling the press. Cash2 costs 20 against 9 pearls.
    ASSERT_TRUE(Press(*view, Cash + "Cash2/BuyButton"));
    EXPECT_EQ(Model().Pearl(), 9);
    EXPECT_EQ(Model().LoadCash(), cash);
    EXPECT_EQ(Storage().exchangeCashBuyCount, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(AwardShown());
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"珍珠不足!"});
}

TEST_F(ShoppingHudTest, APearlPackPaidInMoneyIsGrantedAtEveryPress) {
    Open();
    EXPECT_TRUE(Shown(*view, Pearls + "Pearl0/BuyButton/Get"));
    EXPECT_FALSE(Shown(*view, Pearls + "Pearl0/BuyButton/Adv"));
    // These rows have CanBuyCount 1, yet the second press pays out as well: 160 pearls, then 220.
    // The count does not limit packs paid in money.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(Press(*view, Pearls + "Pearl0/BuyButton"));
        EXPECT_EQ(Model().Pearl(), 100 + 60 * press);
        EXPECT_EQ(Saved()->Pearl(), 100 + 60 * press);
        CloseAward();
    }
    // The advert variant shows its price and the adverts watched against AdvPrice.
    EXPECT_TRUE(Shown(*view, Pearls + "Pearl2/BuyButton/Adv"));
    EXPECT_EQ(TextAt(*view, Pearls + "Pearl2/BuyButton/Adv/Price"), "6");
    EXPECT_EQ(TextAt(*view, Pearls + "Pearl2/BuyButton/Adv/Count"), "0/3");
}

TEST_F(ShoppingHudTest, TheFirstDealIsFreeOnceADayThenEveryClaimNeedsAnAdvert) {
    // With no advert able to play, a grant from the first press can only be the free one.
    AdvertsUnavailable();
    const int plates = Model().FamePlate();
    Open();
    EXPECT_TRUE(Shown(*view, Deals + "Deal0/Free"));
    EXPECT_FALSE(Shown(*view, Deals + "Deal0/BuyButton/Icon")) << "shown as free";
    EXPECT_EQ(TextAt(*view, Deals + "Deal0/BuyButton/Price"), "");

    ASSERT_TRUE(Press(*view, Deals + "Deal0/BuyButton"));
    EXPECT_EQ(Model().FamePlate(), plates + 2);
    EXPECT_EQ(Saved()->ShoppingStorage().advShopBuyCount, (std::vector<int>{1, 0, 0})) << "saved with the grant";
    EXPECT_FALSE(Shown(*view, Deals + "Deal0/Free"));
    EXPECT_TRUE(Shown(*view, Deals + "Deal0/BuyButton/Icon"));
    // Three claims allowed minus the free one, which counts towards the day's limit.
    EXPECT_EQ(TextAt(*view, Deals + "Deal0/BuyButton/Price"), "2") << "claims left today";
    CloseAward();

    // Deal1 has not been claimed yet and is still refused, so the free claim belongs to the first
    // deal and not to each deal's first press.
    for (const char* deal : {"Deal0", "Deal1"}) {
        SCOPED_TRACE(deal);
        ASSERT_TRUE(Press(*view, Deals + deal + "/BuyButton"));
        EXPECT_FALSE(AwardShown()) << "the advert could not play";
    }
    EXPECT_EQ(Model().FamePlate(), plates + 2);
    // An advert that fails uses up no claim.
    EXPECT_EQ(Storage().advShopBuyCount, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(ToastLines(), (std::vector<std::string>{"无网络连接！", "无网络连接！"}));
}

TEST_F(ShoppingHudTest, ADealSoldOutForTheDayShowsItsMarkAndTakesNoPress) {
    const int pearls = Model().Pearl();
    Open();
    // Deal1 has no free claim, so all three go through adverts, each giving 5 pearls: 15 in total,
    // and the limit of 3 is reached.
    for (int claim = 1; claim <= 3; ++claim) {
        ASSERT_TRUE(Press(*view, Deals + "Deal1/BuyButton")) << "claim " << claim; // adverts answer at once
        CloseAward();
    }
    EXPECT_EQ(Model().Pearl(), pearls + 15);
    EXPECT_TRUE(Shown(*view, Deals + "Deal1/Over"));
    EXPECT_FALSE(CanPress(*view, Deals + "Deal1/BuyButton"));
    EXPECT_EQ(TextAt(*view, Deals + "Deal1/BuyButton/Price"), "");
    EXPECT_FALSE(Shown(*view, Deals + "Deal1/BuyButton/Icon"));

    // The constructor has already run this once for the day, so a repeat must leave the counters
    // alone; resetting them would put the deal back on sale.
    manager->RefInitializeDate(); // same day: nothing renews
    EXPECT_EQ(Storage().advShopBuyCount[1], 3);
}

TEST_F(ShoppingHudTest, TheThirdDealFollowsTheMoneyBoxAndGivesWhatItShowedAtThePress) {
    const int cash = Model().LoadCash();
    Open();
    // For a box of 23 the range is 7 up to but not including 11. The hook returns the low end, so
    // the deal shows 23 + 7 = 30.
    EXPECT_EQ(drawnRange, std::make_pair(BoxMoney / 3, BoxMoney / 2)) << "box + [box / 3, box / 2)";
    EXPECT_EQ(TextAt(*view, Deals + "Deal2/Num"), std::to_string(BoxMoney + 7));
    // Changed only after the shop was drawn. A press that drew its own amount would grant 31
    // instead of the 30 on show, while the redraw after the grant does show 31.
    drawOffset = 1;
    ASSERT_TRUE(Press(*view, Deals + "Deal2/BuyButton"));
    EXPECT_EQ(Model().LoadCash(), cash + BoxMoney + 7);
    EXPECT_EQ(TextAt(*view, Deals + "Deal2/Num"), std::to_string(BoxMoney + 8)) << "drawn anew by the redraw";
}

TEST_F(ShoppingHudTest, DealsTheWindowHasNoViewsForAreNotDrawnTheOtherSectionsAre) {
    // Two deal rows now face three row views. On this mismatch the whole deals section stays
    // undrawn, even the rows that would fit, and the cash section is unaffected.
    LoadShop("1", false);
    Hub().Initialize();
    Open();
    EXPECT_EQ(TextAt(*view, Deals + "Deal0/Num"), "") << "as the template left it";
    EXPECT_EQ(TextAt(*view, Cash + "Cash0/Num"), "49");
}

TEST_F(ShoppingHudTest, TheDiscountLineCountsTheCashOfferDown) {
    Open();
    EXPECT_EQ(view->_youHuiTime->text, "优惠不定时开启中...");
    // 3661 seconds is 3600 + 60 + 1, so hours, minutes and seconds each read 1. The timer's tick
    // refreshes the line from this stored value and does not lower it here.
    Model().TimesModel().Dur_Time_ShopCash = 3661;
    milliseconds += 1000.0;
    timer.Update();
    EXPECT_EQ(view->_youHuiTime->text, "距离优惠结束还有:<color=red>1时1分1秒</color>");
}

TEST_F(ShoppingHudTest, GiftCardsShowTheirPacksTheSurpriseBonusAndATakenHighGift) {
    // The special count is added to both parts of the surprise gift, 10 + 2 pearls and 5 + 2
    // plates; the high gift keeps its plain 10 and 20.
    Model().SetActivity_Spectial(2);
    // This marks the high gift as taken, which relabels and disables its button. The next call
    // marks the surprise offer as running, which brings out its discount. Both come before Open,
    // which draws the cards.
    Model().SaveActivity(ConstConfig::HighGift);
    Model().SaveShowActivity(ConstConfig::SurpriseGift);
    Open();
    const std::string high = "Scroll/Content/Gifts/Gift0/", surprise = "Scroll/Content/Gifts/Gift1/";
    EXPECT_EQ(TextAt(*view, high + "Pearls"), "10颗珍珠");
    EXPECT_EQ(TextAt(*view, high + "Plates"), "20个声誉牌");
    EXPECT_EQ(TextAt(*view, high + "BuyButton/Label"), "已获取");
    EXPECT_FALSE(CanPress(*view, high + "BuyButton"));
    EXPECT_FALSE(Shown(*view, high + "Discount"));
    EXPECT_EQ(TextAt(*view, surprise + "Pearls"), "12颗珍珠");
    EXPECT_EQ(TextAt(*view, surprise + "Plates"), "7个声誉牌");
    EXPECT_EQ(TextAt(*view, surprise + "BuyButton/Label"), "获取");
    ASSERT_TRUE(Shown(*view, surprise + "Discount")) << "its offer runs with 0.8";
    EXPECT_EQ(TextAt(*view, surprise + "Discount/Line0"), "20%");
}

TEST_F(ShoppingHudTest, AGiftCardOpensItsOfferWindowOnceTheGuideHasReachedTheShop) {
    struct Case {
        const char* card;
        bool (*open)(const Managers::HudManager&);
    };
    const Case cases[] = {
        {"Gift0", [](const Managers::HudManager& huds) { return huds.IsAdditionalHud<UI::Hud::ActivityHudMediator>(); }},
        {"Gift1",
         [](const Managers::HudManager& huds) { return huds.IsAdditionalHud<UI::Hud::SpecialOfferHudMediator>(); }},
    };
    Open();
    // The refused pass has to come first: windows opened by the other pass stay open and would
    // make its check fail.
    for (const bool guideAhead : {true, false}) {
        LoadResourceController::IsGuidPattern = guideAhead; // on: the shop step is not settled yet
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.card) + (guideAhead ? " before the guide's shop step" : ""));
            // The button takes the press in both passes; with the guide ahead it is the handling
            // that opens nothing.
            ASSERT_TRUE(Press(*view, std::string("Scroll/Content/Gifts/") + c.card + "/BuyButton"));
            EXPECT_EQ(c.open(hudManager), !guideAhead);
        }
    }
}

TEST_F(ShoppingHudTest, UntilTheGuidesShopStepIsSettledNoRowIsTakenAndWhileItRunsTheShopStaysOpen) {
    LoadResourceController::IsGuidPattern = true;
    const int pearls = Model().Pearl();
    Open(2); // the cash button opens it before the guide has come to the shop
    ASSERT_TRUE(Press(*view, Pearls + "Pearl0/BuyButton"));
    ASSERT_TRUE(Press(*view, Deals + "Deal0/BuyButton"));
    // Neither the paid pack nor the free deal gets through, so the hold covers claims that cost
    // nothing too.
    EXPECT_EQ(Model().Pearl(), pearls);
    EXPECT_EQ(Storage().advShopBuyCount, (std::vector<int>{0, 0, 0}));

    Hub().IngGuidStepList.push_back(ShoppingHudMediator::GuideStep); // the guide points at the shop
    ASSERT_TRUE(Press(*view, "Head/CloseButton"));
    // Longer than the closing takes, so a shop that was merely slow to close would be gone by now.
    RunSeconds(1.0f);
    EXPECT_TRUE(IsOpen());

    // IsGuidPattern stays on. What holds the shop open is the step in the running list, not the
    // guide being unfinished.
    Hub().IngGuidStepList.clear(); // not running: the shop can be left
    ASSERT_TRUE(Press(*view, "Head/CloseButton"));
    EXPECT_TRUE(IsOpen()) << "until the closing has played";
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Game::Testing
