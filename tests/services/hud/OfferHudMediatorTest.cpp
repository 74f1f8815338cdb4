// The VIP and courier offer windows on their shipped templates: what opening shows and raises,
// paying pearls (enough or not), the VIP gone before an advert, closing unserved, the courier's
// table price and its slide.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>

#include "characters/courier/RunBrotherController.h"
#include "characters/player/Joystick.h"
#include "characters/vip/VipController.h"
#include "data/config/AdsType.h"
#include "data/config/ButtonType.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/GuideMode.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "services/hud/RunBrotherMediator.h"
#include "services/hud/VipHubMediator.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::RunBrotherHudView;
using UI::Hud::RunBrotherMediator;
using UI::Hud::VipHubMediator;
using UI::Hud::VipHubView;

// Paths are relative to the window's own transform and fit both windows. A path that matches
// nothing reads as neither shown nor pressable, so a misspelt one would let an EXPECT_FALSE on it
// pass.
constexpr const char* kGem = "Panel/GemButton";
constexpr const char* kAds = "Panel/AdsButton";
constexpr const char* kShare = "Panel/ShareButton";
constexpr const char* kClose = "Panel/CloseButton";
const Engine::Color kWhite(1, 1, 1, 1);
const Engine::Color kRed(1, 0, 0, 1);

class OfferHudTest : public PlayWindowFixture {
protected:
    OfferHudTest() {
        vipView = AddWindow<VipHubView>("VipHub");
        courierView = AddWindow<RunBrotherHudView>("RunBrotherHud");
        Engine::Ref<Engine::GameObject> stick = Engine::GameObject::Create("Joystick");
        gameView->Joystick = stick->AddComponent<::Joystick>();
        StartLevel();
        for (std::string_view name :
             {ConstConfig::Event_ShowRide3D, ConstConfig::Event_ShowRide3DId, ConstConfig::Event_GuidItemGroup,
              ConstConfig::Event_BtnHudButton})
            Listen(std::string(name));
    }
    // The order matters: the windows close while vip and courier still exist, then the manager
    // drops its pointers. Both controllers are members here and die before the base fixture does,
    // so the manager would otherwise be left pointing at destroyed objects.
    ~OfferHudTest() override {
        hudManager.ClearAdditional();
        if (manager) {
            manager->Vip = nullptr;
            manager->RunBrother = nullptr;
        }
    }
    template <class M> bool IsOpen() const { return hudManager.IsAdditionalHud<M>(); }
    bool JoystickOn() const { return gameView->Joystick->enabled(); }
    // Needs at least one raise of the event, because back() on an empty list is undefined. The
    // caller has to name the exact payload type, as any_cast throws on any other.
    std::any Last(std::string_view name) { return Raised(std::string(name)).back(); }
    // The advert or the share, whichever this opening drew.
    const char* PlayButton(const Engine::Component& view) const { return Shown(view, kAds) ? kAds : kShare; }

    Engine::Ref<VipHubView> vipView;
    Engine::Ref<RunBrotherHudView> courierView;
    // Neither controller is known to the manager until a test assigns it. The tests without a VIP
    // or a courier rely on that.
    Level::VipController vip;
    Level::RunBrotherController courier;
};

TEST_F(OfferHudTest, TheVipWindowShowsTheVisitorClosesGuideStep23AndStopsThePlayer) {
    manager->Vip = &vip;
    hudManager.ShowAdditional<VipHubMediator>();
    ASSERT_TRUE(IsOpen<VipHubMediator>());
    EXPECT_FALSE(JoystickOn());
    EXPECT_TRUE(std::any_cast<bool>(Last(ConstConfig::Event_ShowRide3D)));
    EXPECT_EQ(std::any_cast<Config::AdsType>(Last(ConstConfig::Event_ShowRide3DId)), Config::AdsType::Rich);
    const auto step = std::any_cast<Config::GuideMode>(Last(ConstConfig::Event_GuidItemGroup));
    EXPECT_EQ(step.id, 23);
    EXPECT_FALSE(step.value);
    // Two bools that differ mean exactly one button is shown. The check holds whichever of the two
    // this opening drew.
    EXPECT_NE(Shown(*vipView, kAds), Shown(*vipView, kShare)) << "one of advert and share";

    ASSERT_TRUE(Press(*vipView, kClose));
    // No frame runs between the press and this check, so the window has to close within the click
    // itself. The courier's window needs frames to do the same.
    EXPECT_FALSE(IsOpen<VipHubMediator>()) << "no closing animation";
    EXPECT_TRUE(JoystickOn());
    EXPECT_FALSE(std::any_cast<bool>(Last(ConstConfig::Event_ShowRide3D)));
}

// pearls is the purse before the window opens, and paid is whether that purse covers the price of
// 3.
struct PearlCase {
    const char* name;
    int pearls;
    bool paid;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the struct's raw bytes.
void PrintTo(const PearlCase& c, std::ostream* out) {
    *out << c.name;
}

class VipPearlTest : public OfferHudTest, public testing::WithParamInterface<PearlCase> {};

TEST_P(VipPearlTest, ThreePearlsServeTheVipFewerShowRedAndLeaveTheWindowOpen) {
    const PearlCase& c = GetParam();
    manager->Vip = &vip;
    // The purse is filled before opening because the price colour is checked straight after it,
    // with no frame run in between.
    Model().SetPearl(c.pearls);
    hudManager.ShowAdditional<VipHubMediator>();
    EXPECT_EQ(vipView->_payGemNumTest->color, c.paid ? kWhite : kRed);
    EXPECT_EQ(vipView->_payGemNumTest->text, "3") << "the price is the layout's";
    ASSERT_TRUE(Press(*vipView, kGem));
    EXPECT_EQ(IsOpen<VipHubMediator>(), !c.paid);
    // With 3 pearls the purse ends at 3 - 3 = 0; with 2 nothing is taken and it stays at 2.
    EXPECT_EQ(Model().Pearl(), c.paid ? c.pearls - 3 : c.pearls);
    if (c.paid) {
        ASSERT_FALSE(Buttons(Config::ButtonType::Vip).empty());
        EXPECT_FALSE(Buttons(Config::ButtonType::Vip).back().active) << "the VIP button hides once served";
    } else {
        ASSERT_FALSE(ToastLines().empty());
        EXPECT_EQ(ToastLines().back(), "珍珠不足!");
    }
}

// 2 and 3 sit on either side of the price, so a comparison that is off by one fails one of the
// cases.
INSTANTIATE_TEST_SUITE_P(Purses, VipPearlTest,
                         testing::Values(PearlCase{"TwoPearls", 2, false}, PearlCase{"ThreePearls", 3, true}),
                         [](const testing::TestParamInfo<PearlCase>& info) { return std::string(info.param.name); });

TEST_F(OfferHudTest, AVipAlreadyLeavingRefusesTheAdvertWithAToastAndTheWindowCloses) {
    manager->Vip = &vip;
    // The manager still holds the VIP, so the window opens as usual and the refusal comes only at
    // the press.
    vip.IsLeave = true;
    hudManager.ShowAdditional<VipHubMediator>();
    ASSERT_TRUE(Press(*vipView, PlayButton(*vipView)));
    EXPECT_FALSE(IsOpen<VipHubMediator>());
    ASSERT_FALSE(ToastLines().empty());
    EXPECT_EQ(ToastLines().back(), "财神已离开");
    EXPECT_FALSE(vip.IsPlayAd);
}

// The button can be pressed here, yet the click leaves the window open and raises no toast. A VIP
// that is leaving gives both a toast and a close.
TEST_F(OfferHudTest, WithoutAVipTheAdvertDoesNothing) {
    hudManager.ShowAdditional<VipHubMediator>();
    ASSERT_TRUE(Press(*vipView, PlayButton(*vipView)));
    EXPECT_TRUE(IsOpen<VipHubMediator>());
    EXPECT_TRUE(ToastLines().empty());
}

TEST_F(OfferHudTest, ClosingUnservedLetsTheVipsWaitRunAgain) {
    manager->Vip = &vip;
    hudManager.ShowAdditional<VipHubMediator>();
    // The flag is set by hand, so only the close button's handling can clear it before the last
    // check.
    vip.IsPlayAd = true; // an advert for it began and never answered
    ASSERT_TRUE(Press(*vipView, kClose));
    EXPECT_FALSE(vip.IsPlayAd);
}

TEST_F(OfferHudTest, TheCourierWindowShowsAndTakesTheTablesPearlPriceAndHiresTheCourier) {
    // Set before opening, since the label is read right after. 5 also differs from the 3 in the
    // VIP window's layout, so the two prices can't be confused.
    config.AdsComPearlPrice = 5; // the l_SystemVariable row of code 66
    manager->RunBrother = &courier;
    int hires = 0;
    courier.ON_PURCHASED += {this, [&hires](Level::StaffController*) { ++hires; }};
    Model().SetPearl(5);
    hudManager.ShowAdditional<RunBrotherMediator>();
    EXPECT_EQ(courierView->_payGemNumTest->text, "5");
    EXPECT_EQ(courierView->_payGemNumTest->color, kWhite);
    EXPECT_EQ(std::any_cast<Config::AdsType>(Last(ConstConfig::Event_ShowRide3DId)), Config::AdsType::RunBrother);
    EXPECT_FALSE(JoystickOn());
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_GuidItemGroup)).empty()) << "no guide step for the courier";

    ASSERT_TRUE(Press(*courierView, kGem));
    // The payment, the hire and the hidden button all take effect within the click; only the
    // closing waits for the slide.
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_EQ(hires, 1);
    ASSERT_FALSE(Buttons(Config::ButtonType::RunBrother).empty());
    EXPECT_FALSE(Buttons(Config::ButtonType::RunBrother).back().active);
    EXPECT_TRUE(IsOpen<RunBrotherMediator>()) << "it slides out first";
    // 0.6 s is 36 frames at 1/60 s, enough for the slide out to end and the window to close.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen<RunBrotherMediator>());
    EXPECT_TRUE(JoystickOn());
    // Press returns false without invoking onClick once the button can't be pressed, so the hire
    // count below must stay at 1.
    EXPECT_FALSE(Press(*courierView, kGem)) << "closed";
    EXPECT_EQ(hires, 1) << "paid once, hired once";
}

TEST_F(OfferHudTest, WithoutACourierNothingCanBePaid) {
    // Pearls are in the purse so that an empty one can't be the reason the buttons are blocked.
    Model().SetPearl(10);
    hudManager.ShowAdditional<RunBrotherMediator>();
    EXPECT_FALSE(CanPress(*courierView, kGem));
    EXPECT_FALSE(CanPress(*courierView, PlayButton(*courierView)));
    EXPECT_TRUE(CanPress(*courierView, kClose));
    EXPECT_EQ(Model().Pearl(), 10);
}

TEST_F(OfferHudTest, TheCourierPanelSlidesUpFromBelowTheScreenAndBackDown) {
    manager->RunBrother = &courier;
    hudManager.ShowAdditional<RunBrotherMediator>();
    Engine::RectTransform& panel = *courierView->_bgImg;
    // The fade is on the window's own object while the slide moves the inner panel, so the two are
    // read from different places.
    Engine::CanvasGroup& group = *courierView->gameObject().GetComponent<Engine::CanvasGroup>();
    RunFrames(1);
    // One frame in, the panel must still be more than 90% of a screen height below its resting
    // place at y = 0, and almost transparent.
    EXPECT_LT(panel.anchoredPosition.y, -0.9f * static_cast<float>(Engine::Screen::height));
    EXPECT_LT(group.alpha, 0.1f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    ASSERT_TRUE(Press(*courierView, kClose));
    // 15 frames into the way out the panel has dropped by more than a fifth of the screen, but the
    // window still counts as open. The 18 frames that follow bring the total to 33, by which time
    // it must have closed.
    RunSeconds(0.25f);
    EXPECT_TRUE(IsOpen<RunBrotherMediator>());
    EXPECT_LT(panel.anchoredPosition.y, -0.2f * static_cast<float>(Engine::Screen::height));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsOpen<RunBrotherMediator>());
    EXPECT_FALSE(std::any_cast<bool>(Last(ConstConfig::Event_ShowRide3D)));
}

} // namespace
} // namespace Game::Testing
