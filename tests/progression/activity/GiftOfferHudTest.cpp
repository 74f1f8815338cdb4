// The two gift windows on their shipped templates, over a level on a fresh hub: what an opening
// shows, the adverts counted towards a pack, the grant (given first, then shown by the award
// window), the surprise gift's growing bonus and the high gift taken once for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/device/Application.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/core/Timer.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/OfferWindows.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "services/hud/ComAwardHudMediator.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::ActivityHudMediator;
using UI::Hud::ActivityHudView;
using UI::Hud::ComAwardHudMediator;
using UI::Hud::ComAwardMode;
using UI::Hud::SpecialOfferHudMediator;
using UI::Hud::SpecialOfferHudView;

// Both gift templates use the same node paths, so one set of constants serves the surprise gift
// and the high gift.
constexpr const char* kAds = "Fade/Panel/AdsButton";
constexpr const char* kGet = "Fade/Panel/GetButton";
constexpr const char* kClose = "Fade/Panel/CloseButton";
constexpr const char* kCount = "Fade/Panel/AdsButton/Count";
// Ends in a slash because the tests append the item's name, such as "Pearls/Amount".
constexpr const char* kAwards = "Fade/Panel/Awards/";

// The parts of the shop and award rows that differ between tests. A test names just the fields it
// changes and the others keep these defaults; designated initializers have to follow the order of
// declaration. Prices and ratios are text because table rows are loaded as text.
struct GiftRows {
    // "Adv" makes the pack cost adverts and shows the advert button; "Yuan" shows the get button
    // instead.
    std::string highCurrency = "Adv";
    std::string surpriseCurrency = "Adv";
    std::string surprisePrice = "3";
    std::string surpriseRatio = "1";
    // False leaves the award row out of group 40 altogether, rather than loading it with a count
    // of 0.
    bool highSkin = true;
    bool highRide = true;
};

// The constructor prepares only what is the same for all tests. The shop and award rows vary, so a
// test calls Start with its rows before it opens a window.
class GiftOfferHudTest : public PlayWindowFixture {
protected:
    GiftOfferHudTest() {
        UI::Hud::RegisterOfferWindows();
        surpriseView = AddWindow<SpecialOfferHudView>("SpecialOfferHud");
        highView = AddWindow<ActivityHudView>("ActivityHud");
        AddWindow<UI::Hud::ComAwardHudView>("ComAwardHud");
        // The skin's Id 3 and its Uid 7 differ on purpose of the checks: the picture is looked up
        // by 7, while the owned list holds 3.
        LoadRows<Config::l_PersonPifuConfig>({{{"Id", "3"}, {"Uid", "7"}, {"Type", "Buy"}}});
        context.Install(timer);
        context.ApplyInstall();
    }
    // The advert switch and the network state are global and would carry over into the next test,
    // so they are put back here along with closing the windows.
    ~GiftOfferHudTest() override {
        hudManager.ClearAdditional();
        LoadResourceController::IsCloseAds = false;
        Engine::Application::ClearInternetReachability();
    }

    // Loads the tables first and starts the level on them. Pearls and fame plates are set to 0
    // last, after the level has started, so tests can expect plain amounts such as 10 instead of
    // differences.
    void Start(const GiftRows& rows = {}) {
        LoadRows<Config::l_ShopConfig>({
            {{"Id", "1"},
             {"ShopCode", "HighGift"},
             {"CurrencyCode", rows.highCurrency},
             {"IsShow", "1"},
             {"Price", "5"},
             {"AdvPrice", "5"},
             {"PriceRatio", "0.6"},
             {"AwardGroup", "40"},
             {"DurationTime", "24"},
             {"RefreshTime", "48"},
             {"IsOpenActivity", "1"}},
            {{"Id", "2"},
             {"ShopCode", "SurpriseGift"},
             {"CurrencyCode", rows.surpriseCurrency},
             {"IsShow", "1"},
             {"Price", rows.surprisePrice},
             {"PriceRatio", rows.surpriseRatio},
             {"AwardGroup", "41"},
             {"DurationTime", "12"},
             {"RefreshTime", "24"},
             {"IsOpenActivity", "1"}},
        });
        // Group 40 is the high gift's pack and group 41 the surprise gift's, matching AwardGroup
        // in the shop rows. Ids 4 and 5 are kept free for the optional ride and skin rows below.
        std::vector<Row> awards = {
            {{"Id", "1"}, {"Group", "40"}, {"AwardCode", "Cash"}, {"AwardCount", "5000"}},
            {{"Id", "2"}, {"Group", "40"}, {"AwardCode", "Pearl"}, {"AwardCount", "30"}},
            {{"Id", "3"}, {"Group", "40"}, {"AwardCode", "FamePlate"}, {"AwardCount", "10"}},
            {{"Id", "6"}, {"Group", "41"}, {"AwardCode", "Pearl"}, {"AwardCount", "10"}},
            {{"Id", "7"}, {"Group", "41"}, {"AwardCode", "FamePlate"}, {"AwardCount", "4"}},
        };
        if (rows.highRide)
            awards.push_back({{"Id", "4"}, {"Group", "40"}, {"AwardCode", "Carrier"}, {"AwardCount", "3"}});
        if (rows.highSkin)
            awards.push_back({{"Id", "5"}, {"Group", "40"}, {"AwardCode", "Skin"}, {"AwardCount", "3"}});
        LoadRows<Config::l_AwardConfig>(awards);
        StartLevel();
        Model().SetPearl(0);
        Model().SetFamePlate(0);
    }

    template <class M> bool IsOpen() const { return hudManager.IsAdditionalHud<M>(); }
    // Searches the open windows for the award window and returns null when there is none. The
    // pointer is borrowed from the manager, so it should not be kept past a ClearAdditional.
    const ComAwardHudMediator* AwardWindow() const {
        for (int i = 0; i < hudManager.AdditionalCount(); ++i)
            if (const auto* window = dynamic_cast<const ComAwardHudMediator*>(hudManager.AdditionalAt(i)))
                return window;
        return nullptr;
    }
    Config::ShoppingStorage& Shopping() { return Model().ShoppingStorage(); }
    Config::ActivityTimesConfig& Times() { return Model().TimesModel(); }
    // The two gifts share one list of advert counters: index 0 belongs to the high gift and index
    // 1 to the surprise gift.
    int HighAdverts() { return Shopping().specialGiftAdvCount.at(0); }
    int SurpriseAdverts() { return Shopping().specialGiftAdvCount.at(1); }
    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // checks after the call still run.
    void WatchAdverts(const Engine::Component& view, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Press(view, kAds)) << "advert " << i + 1;
    }

    Core::Timer timer{[] { return 0.0; }};
    Engine::Ref<SpecialOfferHudView> surpriseView;
    Engine::Ref<ActivityHudView> highView;
};

// --- The surprise gift -------------------------------------------------------------------------

TEST_F(GiftOfferHudTest, TheSurpriseGiftCountsItsAdvertsAndTheLastOneGrantsTheShownPackAtOnce) {
    Start();
    // Raised by hand so that the test can see the grant lower it again.
    manager->IsShowAdsUI = true;
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    EXPECT_EQ(TextAt(*surpriseView, std::string(kAwards) + "Pearls/Amount"), "10颗珍珠");
    EXPECT_EQ(TextAt(*surpriseView, std::string(kAwards) + "FamePlates/Amount"), "4个声誉牌");
    EXPECT_FALSE(Shown(*surpriseView, kGet));
    EXPECT_FALSE(Shown(*surpriseView, "Fade/Panel/Discount")) << "no discount outside a run";
    // The text is read before each press: the third press happens at "2/3" and completes the pack,
    // so "3/3" is never expected.
    for (const char* expected : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextAt(*surpriseView, kCount), expected);
        ASSERT_TRUE(Press(*surpriseView, kAds));
    }

    EXPECT_FALSE(IsOpen<SpecialOfferHudMediator>()) << "the third advert grants, hidden at once";
    EXPECT_FALSE(manager->IsShowAdsUI);
    EXPECT_EQ(Model().Pearl(), 10) << "granted before the award window shows it";
    EXPECT_EQ(Model().FamePlate(), 4);
    // The counter starts over, so the gift can be earned again, while the bonus for the next pack
    // has gone from 0 to 1.
    EXPECT_EQ(SurpriseAdverts(), 0);
    EXPECT_EQ(Model().Activity_Spectial(), 1);
    const ComAwardHudMediator* award = AwardWindow();
    ASSERT_NE(award, nullptr);
    // The pack is already in the purse at this point, so the award window must not grant it a
    // second time.
    EXPECT_EQ(award->Mode, ComAwardMode::ShowOnly);
    ASSERT_EQ(award->Awards.size(), 2u);
    EXPECT_EQ(award->Awards[0].AwardCount, 10);
}

TEST_F(GiftOfferHudTest, EveryGrantRaisesThePackByOneUpToFiveMore) {
    // With a price of 1 a single advert grants the pack, which keeps each case to one press.
    Start(GiftRows{.surprisePrice = "1"});
    struct Case {
        int bonusBefore;
        const char* shown;
        int bonusAfter;
    };
    // The pack's 10 pearls plus the bonus held before the grant: a bonus of 4 shows 14 and rises
    // to 5, while a bonus of 5 shows 15 and stays at 5.
    const Case cases[] = {{0, "10颗珍珠", 1}, {1, "11颗珍珠", 2}, {4, "14颗珍珠", 5}, {5, "15颗珍珠", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Model().SetActivity_Spectial(c.bonusBefore);
        // The purse keeps growing from case to case, so the grant is measured from its value
        // before the press.
        const int pearls = Model().Pearl();
        hudManager.ShowAdditional<SpecialOfferHudMediator>();
        EXPECT_EQ(TextAt(*surpriseView, std::string(kAwards) + "Pearls/Amount"), c.shown);
        ASSERT_TRUE(Press(*surpriseView, kAds));
        EXPECT_EQ(Model().Pearl(), pearls + 10 + c.bonusBefore) << "the purse gets the amount shown";
        // The bonus rises for the next pack only; the one just granted still used the old value.
        EXPECT_EQ(Model().Activity_Spectial(), c.bonusAfter);
        // Removes the award window left by this grant before the next case opens the gift again.
        hudManager.ClearAdditional();
    }
}

TEST_F(GiftOfferHudTest, ARunningSurpriseGiftShowsItsCountdownAndDiscountAndNeedsFewerAdverts) {
    // During a run 5 x 0.6 = 3 adverts are needed, and the discount shown is the part taken off, 1
    // - 0.6 = 40%.
    Start(GiftRows{.surprisePrice = "5", .surpriseRatio = "0.6"});
    Hub().SaveShowActivity(ConstConfig::SurpriseGift);
    Times().Dur_Time_SurpriseGift = 90;
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    EXPECT_EQ(TextAt(*surpriseView, kCount), "0/3");
    EXPECT_TRUE(Shown(*surpriseView, "Fade/Panel/Discount"));
    EXPECT_EQ(TextAt(*surpriseView, "Fade/Panel/Discount/Text"), "40%");
    EXPECT_EQ(TextAt(*surpriseView, "Fade/Panel/Time"), Utilities::TimeUtil::GetTimeFormat(90));

    // Ends the run by hand, both its saved mark and its remaining time. The window is then opened
    // anew, and the count goes back to the full price of 5.
    Hub().DelShowActivity(ConstConfig::SurpriseGift);
    Times().Dur_Time_SurpriseGift = 0;
    hudManager.ClearAdditional();
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    EXPECT_EQ(TextAt(*surpriseView, "Fade/Panel/Time"), "") << "opened while no run lasts";
    EXPECT_EQ(TextAt(*surpriseView, kCount), "0/5");
}

TEST_F(GiftOfferHudTest, AnAdvertNotWatchedToTheEndCountsNothing) {
    Start();
    // With this switch on and no network, a press on the advert button ends in the network message
    // instead of a counted advert. The destructor undoes both settings.
    LoadResourceController::IsCloseAds = true;
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    ASSERT_TRUE(Press(*surpriseView, kAds));
    EXPECT_EQ(SurpriseAdverts(), 0);
    EXPECT_EQ(TextAt(*surpriseView, kCount), "0/3");
    ASSERT_FALSE(ToastLines().empty());
    EXPECT_EQ(ToastLines().back(), "无网络连接！");
}

// A pack priced in yuan hides the advert button and is granted by one press of the get button, for
// either gift.
TEST_F(GiftOfferHudTest, AYuanPackIsTakenByTheGetButton) {
    Start(GiftRows{.highCurrency = "Yuan", .surpriseCurrency = "Yuan"});
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    EXPECT_FALSE(Shown(*surpriseView, kAds));
    ASSERT_TRUE(Press(*surpriseView, kGet));
    EXPECT_EQ(Model().Pearl(), 10);
    EXPECT_FALSE(IsOpen<SpecialOfferHudMediator>());

    // Clears the award window of the first grant so that the high gift opens on its own.
    hudManager.ClearAdditional();
    hudManager.ShowAdditional<ActivityHudMediator>();
    EXPECT_FALSE(Shown(*highView, kAds));
    ASSERT_TRUE(Press(*highView, kGet));
    EXPECT_TRUE(Model().IsGetActivity(ConstConfig::HighGift));
}

TEST_F(GiftOfferHudTest, ClosingSlidesThePanelAwayThenLetsThePopUpsGoOn) {
    Start();
    manager->IsShowAdsUI = true;
    hudManager.ShowAdditional<SpecialOfferHudMediator>();
    RunSeconds(0.6f);
    ASSERT_TRUE(Press(*surpriseView, kClose));
    EXPECT_TRUE(IsOpen<SpecialOfferHudMediator>()) << "the panel slides down first";
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen<SpecialOfferHudMediator>());
    // The flag was raised by hand above, so finding it lowered shows that an ordinary close clears
    // it as a grant does.
    EXPECT_FALSE(manager->IsShowAdsUI);
}

TEST_F(GiftOfferHudTest, AForcedCloseOfTheWindowsClosesTheGifts) {
    Start();
    hudManager.ShowAdditional<ActivityHudMediator>();
    // The payload is an explicit std::string, not a character pointer. The gift window reacts to
    // the event without any button being pressed, and is gone after the 0.6 seconds below.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UiPanelState, std::string("True"));
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen<ActivityHudMediator>());
}

// --- The high gift -----------------------------------------------------------------------------

TEST_F(GiftOfferHudTest, TheHighGiftShowsItsPackWithRideAndSkinPictures) {
    Start();
    hudManager.ShowAdditional<ActivityHudMediator>();
    EXPECT_EQ(TextAt(*highView, std::string(kAwards) + "Pearls/Amount"), "30颗珍珠");
    EXPECT_EQ(TextAt(*highView, std::string(kAwards) + "FamePlates/Amount"), "10个声誉牌");
    Engine::Ref<Engine::GameObject> ride = At(*highView, std::string(kAwards) + "Ride/Picture");
    Engine::Ref<Engine::GameObject> skin = At(*highView, std::string(kAwards) + "Skin/Picture");
    // Both nodes are dereferenced below, so the test stops here if either path is missing from the
    // template.
    ASSERT_TRUE(ride && skin);
    EXPECT_TRUE(ride->activeInHierarchy());
    // For a ride the award's count is its number: a count of 3 gives ride_3.
    EXPECT_EQ(ride->GetComponent<Engine::Image>()->sprite, "UITexture/ride/ride_3");
    // For a skin the count is the Id of a skin row: 3 leads to the row with Uid 7, and that gives
    // skin_7.
    EXPECT_EQ(skin->GetComponent<Engine::Image>()->sprite, "UITexture/skin/skin_7")
        << "by the skin's picture";
    EXPECT_EQ(TextAt(*highView, kCount), "0/5");
}

TEST_F(GiftOfferHudTest, APackWithoutRideOrSkinHidesThoseItems) {
    // Only the two optional award rows are missing; the pearls stay in the group, so their item
    // must still be visible.
    Start(GiftRows{.highSkin = false, .highRide = false});
    hudManager.ShowAdditional<ActivityHudMediator>();
    EXPECT_FALSE(Shown(*highView, std::string(kAwards) + "Ride"));
    EXPECT_FALSE(Shown(*highView, std::string(kAwards) + "Skin"));
    EXPECT_TRUE(Shown(*highView, std::string(kAwards) + "Pearls"));
}

TEST_F(GiftOfferHudTest, TheHighGiftCountsItsAdvertsAgainstAdvPriceAndIsTakenOnceForGood) {
    Start();
    Hub().SaveShowActivity(ConstConfig::HighGift); // a run with ratio 0.6: the price would be 3
    // The run's remaining time and the time until the next run get different values, so the text
    // shows which of them the window uses.
    Times().Dur_Time_HighGift = 3600;
    Times().Ref_Time_HighGift = 90;
    hudManager.ShowAdditional<ActivityHudMediator>();
    EXPECT_EQ(TextAt(*highView, "Fade/Panel/Time"), Utilities::TimeUtil::GetTimeFormat(90))
        << "the time until the next run";
    // Four adverts are more than the discounted price of 3, so a window still open with no pearls
    // granted proves that the ratio is not applied.
    WatchAdverts(*highView, 4);
    EXPECT_EQ(TextAt(*highView, kCount), "4/5") << "counted against the adverts it needs";
    EXPECT_TRUE(IsOpen<ActivityHudMediator>());
    EXPECT_EQ(Model().Pearl(), 0);

    ASSERT_TRUE(Press(*highView, kAds));
    EXPECT_EQ(Model().Pearl(), 30);
    EXPECT_EQ(Model().Cash(), config.DefaultCash + 5000);
    // The skin is stored under its Id 3, the award's count, and not under the picture number 7.
    const auto& skins = Model().PersonPowerAndPifuStorage().PersonPifuList;
    EXPECT_NE(std::find(skins.begin(), skins.end(), 3), skins.end());
    EXPECT_EQ(HighAdverts(), 5) << "the count is not reset";
    EXPECT_TRUE(Model().IsGetActivity(ConstConfig::HighGift));
    EXPECT_FALSE(Hub().IsActivityTime(ConstConfig::HighGift)) << "the run ended with the grant";
    ASSERT_NE(AwardWindow(), nullptr);
    EXPECT_EQ(AwardWindow()->Mode, ComAwardMode::ShowOnly);
    // The high gift needs time to slide away after the grant, whereas the surprise gift is hidden
    // within the same press.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen<ActivityHudMediator>()) << "closed as by its close button";

    hudManager.ClearAdditional();
    // The refresh at level 6 must find the gift already marked as taken and leave its window
    // closed.
    Model().SaveLvl(6);
    Hub().RefGameActivity(false);
    EXPECT_FALSE(IsOpen<ActivityHudMediator>()) << "area purchases no longer offer it";
}

} // namespace
} // namespace Game::Testing
