/*
 * Checks the window that offers a boost for pearls, an advert or a share, here with adverts
 * granted at once. The fixture loads the place tables, adds the window's view, starts a level and
 * listens for events; a test then opens the window for one kind of boost and presses its buttons
 * by path. Results are read from the game model, the manager's IsShowAdsUI flag, the boxes on the
 * level and the recorded events. Listening has to start before the window opens, because opening
 * already raises Event_ShowRide3D.
 */
#include "services/hud/AdsCashPropMediator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/MathUtil.h"
#include "framework/core/TimeUtil.h"
#include "places/common/ItemAdsBoxView.h"
#include "tests/services/hud/PlayWindowFixture.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

using Config::AdsType;
using Config::ConstConfig;
using UI::Hud::AdsCashPropMediator;
using UI::Hud::AdsCashPropView;

constexpr const char* kGem = "Panel/Content/GemButton";
constexpr const char* kAds = "Panel/Content/AdsButton";
constexpr const char* kClose = "Panel/CloseButton";

// The place tables give the money box its worth; this clears what the shipped set loads.
struct PlaceTables : HotelSceneFixture {
    using GameManagerFixture::ClearTables;
    using HotelSceneFixture::LoadShippedTables;
};

// Puts one money box and one pet box on the level, so a test can tell boxes of the bought kind
// from the others.
class AdsCashPropTest : public PlayWindowFixture {
protected:
    AdsCashPropTest() {
        PlaceTables::LoadShippedTables();
        view = AddWindow<AdsCashPropView>("AdsCashProp");
        StartLevel();
        for (const char* name :
             {ConstConfig::Event_ShowRide3D.data(), ConstConfig::Event_AdsFireItemFinished.data(),
              ConstConfig::Event_OpenCashTwen.data()})
            Listen(name);
        moneyBox = Box(AdsType::Money);
        petBox = Box(AdsType::Pet);
    }
    // Closes the windows while the view, the boxes and the tables still exist; the members are
    // destroyed only after this body has run.
    ~AdsCashPropTest() override {
        hudManager.ClearAdditional();
        PlaceTables::ClearTables();
    }

    // Makes a box of the given kind and enters it in the manager's list of the level's boxes. The
    // list gets a plain pointer, while the returned Ref is the caller's handle.
    Engine::Ref<Level::ItemAdsBoxView> Box(AdsType type) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("AdsBox");
        Engine::Ref<Level::ItemAdsBoxView> box = object->AddComponent<Level::ItemAdsBoxView>();
        box->adsType = type;
        manager->AdsBoxViews.push_back(box.Get());
        return box;
    }
    // The flag is raised by hand, so that finding it false after closing shows that closing has
    // cleared it.
    void Open(AdsType type) {
        manager->IsShowAdsUI = true;
        hudManager.ShowAdditional<AdsCashPropMediator>(type);
    }
    bool IsOpen() const { return hudManager.IsAdditionalHud<AdsCashPropMediator>(); }
    // How often an event was raised since the constructor began to listen for it.
    size_t Count(std::string_view name) { return Raised(std::string(name)).size(); }

    Engine::Ref<AdsCashPropView> view;
    Engine::Ref<Level::ItemAdsBoxView> moneyBox;
    Engine::Ref<Level::ItemAdsBoxView> petBox;
};

// Each boost: its title, the picture shown (child of the kind), the value text and the duration.
struct BoostCase {
    const char* name;
    AdsType type;
    const char* title;
    const char* valuePath; // empty: no value text
    // False for the money box, whose offer lasts 0 seconds.
    bool timeShown;
};

// Readable case names in the test list.
void PrintTo(const BoostCase& c, std::ostream* out) {
    *out << c.name;
}

class AdsCashPropOfferTest : public AdsCashPropTest, public testing::WithParamInterface<BoostCase> {};

TEST_P(AdsCashPropOfferTest, ShowsTheTitlePictureValueAndDurationOfItsBoost) {
    const BoostCase& c = GetParam();
    Open(c.type);
    // The expected numbers come from OfferOf, so this test checks how they are displayed;
    // TheOfferTableFollowsTheConfiguration checks the numbers themselves.
    const auto offer = AdsCashPropMediator::OfferOf(c.type, config, Hub().GetABoxMoney());
    EXPECT_EQ(TextAt(*view, "Panel/Title"), c.title);
    // Listed in the order of the AdsType values, which begin at 2 for Money: Pet has index 2 and
    // the value 4. Each picture is checked, so the four that do not belong to the offer must be
    // hidden.
    const char* kinds[] = {"Money", "Ride", "Pet", "ChickenBlood", "RunBrother"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(*view, std::string("Panel/Content/Type/") + kinds[i]),
                  static_cast<int>(c.type) == i + 2)
            << kinds[i];
    // The courier's path is empty and skips this check. The pointer is read here, so a case must
    // give an empty string and not null.
    if (*c.valuePath) {
        const std::string expected = c.type == AdsType::Money
                                         ? "+" + Utilities::MathUtil::NiceCash(offer.value)
                                         : std::to_string(offer.value);
        EXPECT_EQ(TextAt(*view, c.valuePath), expected);
    }
    EXPECT_EQ(Shown(*view, "Panel/Content/Time"), c.timeShown);
    // Checked for the money box too, although its time panel is hidden: the text is then the
    // format of 0 seconds.
    EXPECT_EQ(TextAt(*view, "Panel/Content/Time/Text"), Utilities::TimeUtil::GetTimeFormat(offer.seconds));
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_ShowRide3D)).size(), 1u);
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Boosts, AdsCashPropOfferTest,
    testing::Values(BoostCase{"Money", AdsType::Money, "一大箱钱币", "Panel/Content/MoneyReward", false},
                    BoostCase{"Ride", AdsType::Ride, "加速载具", "Panel/Content/RideReward", true},
                    BoostCase{"Pet", AdsType::Pet, "宠物", "Panel/Content/PetReward", true},
                    BoostCase{"ChickenBlood", AdsType::ChickenBlood, "美味鸡汤",
                              "Panel/Content/ChickenBloodReward", true},
                    BoostCase{"RunBrother", AdsType::RunBrother, "跑腿小哥", "", true}),
    [](const testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

TEST_F(AdsCashPropTest, TheOfferTableFollowsTheConfiguration) {
    // The worth passed as the third argument comes back as the money box's value. None gives 0
    // even though 99 is passed.
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::Money, config, 1234).value, 1234);
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::Money, config, 1234).seconds, 0);
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::Ride, config, 0).value, config.RideAddition);
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::Pet, config, 0).seconds, config.PetTime);
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::RunBrother, config, 0).seconds, config.RunDurTime);
    EXPECT_EQ(AdsCashPropMediator::OfferOf(AdsType::None, config, 99).value, 0);
}

TEST_F(AdsCashPropTest, ThreePearlsBuyTheMoneyBoxHidingTheMoneyBoxesAndClosing) {
    // Exactly the price, so the purchase must accept an equal amount and leave 0.
    Model().SetPearl(3);
    moneyBox->Show();
    petBox->Show();
    Open(AdsType::Money);
    EXPECT_EQ(view->_payGemNumTest->color, Engine::Color(1, 1, 1, 1));
    const int cash = Model().LoadCash();
    const int box = Hub().GetABoxMoney();
    // With a worth of 0 the cash checks below would pass without any payment.
    ASSERT_GT(box, 0);

    ASSERT_TRUE(Press(*view, kGem));
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_EQ(Model().LoadCash(), cash + box);
    // Loads a second model, so the payment must have been stored and not just held in memory.
    EXPECT_EQ(Domain::GameModel::Load(config)->LoadCash(), cash + box) << "saved";
    EXPECT_FALSE(moneyBox->gameObject().activeSelf());
    EXPECT_TRUE(petBox->gameObject().activeSelf()) << "only this kind's boxes";
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(manager->IsShowAdsUI);
    EXPECT_EQ(Count(ConstConfig::Event_AdsFireItemFinished), 1u);
    EXPECT_EQ(Count(ConstConfig::Event_OpenCashTwen), 1u);
    // One event comes from opening and one from closing, and the last carries false. The ASSERT
    // also keeps back() from being called on an empty list.
    ASSERT_EQ(Count(ConstConfig::Event_ShowRide3D), 2u);
    EXPECT_FALSE(std::any_cast<bool>(Raised(std::string(ConstConfig::Event_ShowRide3D)).back()));
}

TEST_F(AdsCashPropTest, TooFewPearlsShowRedAndAToastAndKeepTheWindowOpen) {
    // One pearl short of the price of 3. The price turns red on opening, but the button still
    // answers a press, with a toast.
    Model().SetPearl(2);
    Open(AdsType::Pet);
    EXPECT_EQ(view->_payGemNumTest->color, Engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(Press(*view, kGem));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Model().Pearl(), 2);
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"珍珠不足!"});
    EXPECT_EQ(Count(ConstConfig::Event_AdsFireItemFinished), 0u);
}

TEST_F(AdsCashPropTest, AnAdvertRidesTheRideOnOffer) {
    LoadResourceController::RideId_checke = 3;
    Open(AdsType::Ride);
    // Chance decides whether the window offers an advert or a share; without the advert button
    // there is nothing to press here.
    if (!Shown(*view, kAds)) GTEST_SKIP() << "the share was drawn";
    ASSERT_TRUE(Press(*view, kAds)) << "adverts are granted at once here";
    EXPECT_EQ(LoadResourceController::RideId_using, 3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(AdsCashPropTest, ClosingLetsThePopUpsGoOnAndHidesThePreview) {
    Open(AdsType::ChickenBlood);
    ASSERT_TRUE(Press(*view, kClose));
    EXPECT_FALSE(IsOpen());
    // Closing unpaid clears the flag as a purchase does, but raises no finished event.
    EXPECT_FALSE(manager->IsShowAdsUI);
    EXPECT_EQ(Count(ConstConfig::Event_AdsFireItemFinished), 0u);
}

TEST_F(AdsCashPropTest, ACourierBoostWithoutACourierStillHidesItsBoxes) {
    // A third box beside the fixture's two. It is shown before the purchase, so finding it
    // inactive afterwards proves that the purchase hid it, even with no courier to take the boost.
    Engine::Ref<Level::ItemAdsBoxView> courierBox = Box(AdsType::RunBrother);
    courierBox->Show();
    Model().SetPearl(3);
    Open(AdsType::RunBrother);
    ASSERT_TRUE(Press(*view, kGem));
    EXPECT_FALSE(courierBox->gameObject().activeSelf());
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Game::Testing
