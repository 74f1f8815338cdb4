// The floor's advert boxes, the automatic advert pop-up and the three boosters.
#include <gtest/gtest.h>

#include <tuple>

#include "characters/common/PetController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "engine/core/Log.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/scene/Template.h"
#include "places/common/ItemAdsBoxView.h"
#include "services/hud/AdsCashPropMediator.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::AdsType;
using Config::ConstConfig;
using Config::RideType;

// The tuning values these tests change, put back afterwards (the configuration is one per run).
class ConfigGuard {
public:
    // Copies the seven values when the fixture is built, which is before SetUp and before a test
    // can change them.
    ConfigGuard() {
        const Config::GameConfig& c = Config::GameConfig::Load();
        saved_ = {c.AdsBoxRefreshTime, c.RideTime,   c.RideMaxTime,      c.PetTime,
                  c.PetGenCashTime,    c.PetGenCash, c.AdsUIShowAutoTime};
    }
    // Runs with the fixture's destruction, after TearDown, and also when an ASSERT ends a test
    // early. The order in std::tie must match the constructor's: all seven are int, so two swapped
    // names would compile and restore the wrong values.
    ~ConfigGuard() {
        Config::GameConfig& c = Config::GameConfig::Load();
        std::tie(c.AdsBoxRefreshTime, c.RideTime, c.RideMaxTime, c.PetTime, c.PetGenCashTime, c.PetGenCash,
                 c.AdsUIShowAutoTime) = saved_;
    }
    // Gives the live configuration and not the saved copy, so config->RideTime = 30 changes what
    // the hub reads.
    Config::GameConfig* operator->() { return &Config::GameConfig::Load(); }

private:
    std::tuple<int, int, int, int, int, int, int> saved_;
};

// Fixture that replaces the level's advert boxes with plain data and drives the hub's countdowns
// by calling its tick methods, where one call stands for one second. Tests that change tuning
// values do so before calling Initialize.
class HubBoostersTest : public HubFixture {
protected:
    void SetUp() override {
        LoadRows<Config::l_PrestigeConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Level", "16"}}});
        StartLevel();
        // The hub asks this hook for the boxes of one kind and shows or hides them through the
        // callback in each entry. The callback keeps an index and looks the box up in floor when
        // called, so a test may assign a new floor after SetUp without leaving a stale reference.
        Hub().Hooks.AdsBoxesOfKind = [this](AdsType type) {
            std::vector<ServicesHubHooks::AdsBox> boxes;
            for (std::size_t i = 0; i < floor.size(); ++i) {
                if (floor[i].type != type) continue;
                boxes.push_back(
                    {floor[i].position, floor[i].area, [this, i](bool shown) { floor[i].shown = shown; }});
            }
            return boxes;
        };
    }
    // Stands for one advert box; shown is what the hub last asked for, or the test's starting
    // value if the hub left the box alone.
    struct FloorBox {
        AdsType type;
        Engine::Vector3 position;
        int area;
        bool shown = false;
    };
    std::vector<FloorBox> floor;
    ConfigGuard config;
};

TEST_F(HubBoostersTest, TheNearestEligibleBoxIsShownAndTheOthersHidden) {
    // Seen from the origin the money boxes are at 5, 7 and 3. The one at 3 is nearest but its area
    // is closed, so 5 wins. All three start as shown, which proves that the losers are really
    // hidden, and the ride box starts hidden to prove it is not touched.
    Model().SaveLvl(2);
    floor = {{AdsType::Money, {5, 0, 0}, 1, true},
             {AdsType::Money, {7, 0, 0}, 1, true},
             {AdsType::Money, {3, 0, 0}, 2, true}, // area 2 not bought
             {AdsType::Ride, {1, 0, 0}, 1, false}};
    Hub().OnRefVoxViewClick({0, 0, 0}, AdsType::Money);
    EXPECT_TRUE(floor[0].shown);
    EXPECT_FALSE(floor[1].shown);
    EXPECT_FALSE(floor[2].shown);
    EXPECT_FALSE(floor[3].shown) << "boxes of other kinds are left alone";
}

TEST_F(HubBoostersTest, WithoutAHookTheBoxesAreTheLevelsBoxViews) {
    // An empty hook sends the hub to the manager's own AdsBoxViews, which the helper below fills
    // with real components.
    Hub().Hooks.AdsBoxesOfKind = nullptr;
    auto makeBox = [this](float x, Config::AdsType type) {
        auto object = Engine::GameObject::Create("Box");
        object->transform().SetPosition({x, 0, 0});
        Engine::Ref<Level::ItemAdsBoxView> box = object->AddComponent<Level::ItemAdsBoxView>();
        box->adsType = type;
        // Area 1 keeps every box eligible, so distance and kind alone decide the outcome.
        box->SetArea(1);
        manager->AdsBoxViews.push_back(box.Get());
        return box;
    };
    auto near = makeBox(2, AdsType::Money), far = makeBox(4, AdsType::Money),
         other = makeBox(1, AdsType::Pet);
    Hub().OnRefVoxViewClick({0, 0, 0}, AdsType::Money);
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_FALSE(far->gameObject().activeSelf());
    EXPECT_TRUE(other->gameObject().activeSelf()) << "another kind is left alone";
}

TEST_F(HubBoostersTest, ARideBoxRefreshWhileTheRideRunsHidesEveryRideBox) {
    floor = {{AdsType::Ride, {2, 0, 0}, 1, true}};
    // The box is near and its area is open, so it would be shown if no ride were running.
    Hub().UseNewRide(RideType::Ox, true);
    Hub().OnRefVoxViewClick({0, 0, 0}, AdsType::Ride);
    EXPECT_FALSE(floor[0].shown);
}

TEST_F(HubBoostersTest, ABoxCountdownExpiringBeforeGuideStepFourShowsNoBoxAndReloads) {
    LoadResourceController::IsGuidPattern = true;
    config->AdsBoxRefreshTime = 2;
    Hub().Initialize();
    floor = {{AdsType::Money, {2, 0, 0}, 1, false}};
    int asked = 0;
    // The hook from SetUp is copied before it is replaced, so that the counting wrapper can still
    // hand the request on to it.
    auto boxes = Hub().Hooks.AdsBoxesOfKind;
    Hub().Hooks.AdsBoxesOfKind = [&](AdsType type) {
        ++asked;
        return boxes(type);
    };
    // Seven seconds cover several runs of the 2 second countdown. The hub must not even ask for
    // boxes during them, and the countdown has to start again each time, or the second half of the
    // test would see no box.
    for (int second = 0; second < 7; ++second)
        Hub().OnFixedTick();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(floor[0].shown);

    LoadResourceController::IsGuidPattern = false; // the guide is done with
    // Three ticks are enough for a 2 second countdown at whatever point it stands when the guide
    // ends.
    for (int second = 0; second < 3; ++second)
        Hub().OnFixedTick();
    EXPECT_GE(asked, 1);
    EXPECT_TRUE(floor[0].shown);
    EXPECT_FALSE(manager->IsRefreshMoneyBox);
}

// A start or an extension adds RideTime + 1, and the total is held at RideMaxTime + 1. With 30 and
// 60: 31 less 11 ticks is 20, then 20 + 31 = 51, then 51 + 31 = 82 is cut to 61.
TEST_F(HubBoostersTest, ARideIsExtendedUpToItsLongestTime) {
    config->RideTime = 30;
    config->RideMaxTime = 60;
    Hub().Initialize();
    Hub().UseNewRide(RideType::Ox, true); // 31
    for (int second = 0; second < 11; ++second)
        Hub().OnRideTimeTick(); // 20 left
    Hub().UseNewRide(RideType::Ox, true);
    EXPECT_EQ(Hub().UsingTime_Ride(), 51);
    Hub().UseNewRide(RideType::Ox, true);
    EXPECT_EQ(Hub().UsingTime_Ride(), 61);
    EXPECT_EQ(LoadResourceController::RideId_using, static_cast<int>(RideType::Ox));
}

TEST_F(HubBoostersTest, TheRideEndsWhenItsTimeRunsOut) {
    config->RideTime = 2;
    Hub().Initialize();
    int destroyed = 0;
    Hub().Hooks.DestroyRideView = [&destroyed] { ++destroyed; };
    Hub().UseNewRide(RideType::Wolf, true); // 3 s
    for (int second = 0; second < 3; ++second)
        Hub().OnRideTimeTick();
    EXPECT_EQ(LoadResourceController::RideId_using, 0);
    EXPECT_EQ(destroyed, 1);
    // A tick after the end must change nothing; destroying the view a second time would show up in
    // the count.
    Hub().OnRideTimeTick();
    EXPECT_EQ(destroyed, 1);
}

// Despite its name the method follows a fixed cycle. The hub is not reset between the three parts,
// so the position carries over: the offers with one ride unlocked end on 1, and with two unlocked
// the next is 2, then 1 again.
TEST_F(HubBoostersTest, RideBoxesCycleTheUnlockedRides) {
    Model().SetContainer(3);
    std::vector<int> offered;
    for (int i = 0; i < 5; ++i)
        offered.push_back(static_cast<int>(Hub().GetRandomRide()));
    EXPECT_EQ(offered, (std::vector<int>{3, 1, 2, 3, 1}));
    Model().SetContainer(1);
    offered.clear();
    for (int i = 0; i < 3; ++i)
        offered.push_back(static_cast<int>(Hub().GetRandomRide()));
    EXPECT_EQ(offered, (std::vector<int>{1, 1, 1}));
    Model().SetContainer(2);
    offered.clear();
    for (int i = 0; i < 4; ++i)
        offered.push_back(static_cast<int>(Hub().GetRandomRide()));
    EXPECT_EQ(offered, (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(HubBoostersTest, ThePetPaysEveryPeriodAndLeavesAtTheEnd) {
    config->PetTime = 60;
    config->PetGenCashTime = 10;
    config->PetGenCash = 578;
    Hub().Initialize();
    // Any template that loads will do as the pet's object, since the test looks at its lifetime
    // and not at its looks.
    gameView->Pets = {Engine::Template::Load("Windows/CommonHintHub")};
    Model().SetCash(0);
    Hub().UsePet();
    ASSERT_TRUE(Hub().petViewObj);
    EXPECT_NE(manager->Pet, nullptr);
    // The second call must neither add a pet nor lengthen the stay, or the sum and the departure
    // checked below would be off.
    Hub().UsePet(); // one pet at a time
    for (int second = 0; second < 60; ++second)
        Hub().OnPetTimeTick();
    // 60 seconds with a payment every 10 make 6 payments, 3468 in all. The last falls on the very
    // tick on which the pet leaves, so the payment must not be lost to the departure.
    EXPECT_EQ(Model().Cash(), 6 * 578);
    EXPECT_EQ(manager->Pet, nullptr);
    // The manager's pointer is cleared at once, but the object itself is gone only after a frame
    // has run.
    RunFrames(1);
    EXPECT_FALSE(Hub().petViewObj);
}

TEST_F(HubBoostersTest, APetWithoutAPayPeriodPaysNothingAndDoesNotFail) {
    config->PetTime = 3;
    // A period of 0 cannot be divided by, so the hub has to treat it as a pet that does not pay.
    config->PetGenCashTime = 0;
    Hub().Initialize();
    gameView->Pets = {Engine::Template::Load("Windows/CommonHintHub")};
    Model().SetCash(0);
    Engine::LogCapture log;
    Hub().UsePet();
    for (int second = 0; second < 3; ++second)
        Hub().OnPetTimeTick();
    EXPECT_EQ(Model().Cash(), 0);
    int errors = 0;
    // Each match adds 1. The capture began before UsePet, so the total covers the start and all
    // three ticks: the bad value is reported once and not every second.
    for (const auto& entry : log.Entries())
        errors += entry.message.find("PetGenCashTime") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(HubBoostersTest, ChickenBloodWithoutACleanerStartsWithoutTheFlight) {
    Listen(std::string(ConstConfig::Event_RoomCleanUpdateMode));
    int flights = 0;
    // The hook does nothing but count. It never calls the function it is given, so a start that
    // waited for the camera would leave the booster off.
    Hub().Hooks.FlyCameraTo = [&flights](Engine::Ref<Engine::Transform>, std::function<void()>) {
        ++flights;
    };
    Hub().UseChickenBlood();
    EXPECT_TRUE(LoadResourceController::IsChickenBloodIng);
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_RoomCleanUpdateMode)).size(), 1u);
    // The length is read from the hub's configuration, so this test holds for any tuning. The
    // event is raised once at the start and once at the end, which makes two.
    for (int second = 0; second < Hub().Config()->ChickenBloodTime; ++second)
        Hub().OnChickenBloodTimeTick();
    EXPECT_FALSE(LoadResourceController::IsChickenBloodIng);
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_RoomCleanUpdateMode)).size(), 2u);
}

TEST_F(HubBoostersTest, TheMoneyBoxIsWorthTheRoomsOfTheHotel) {
    LoadRows<Config::l_RoomConfig>(
        {{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "2"}, {"PricePurchase", "40"}},
         {{"Id", "2"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "3"}, {"PricePurchase", "52"}}});
    LoadRows<Config::l_RoomLvlConfig>(
        {{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"EntranceFee", "1"}},
         {{"Id", "2"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"EntranceFee", "2"}},
         {{"Id", "3"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"EntranceFee", "8"}}});
    Model().SaveLvl(2);
    // The sum is 240 + 60 = 300, different from the 150 expected at the end, so the two answers
    // cannot be confused.
    EXPECT_EQ(Hub().GetABoxMoney(), 2 * 40 * 3 + 1 * (52 + 8));

    // With a level running but no level rows the amount is 0. Asking twice shows that the message
    // is not repeated on each request.
    Config::l_RoomLvlConfig::Clear();
    Engine::LogCapture log;
    EXPECT_EQ(Hub().GetABoxMoney(), 0);
    EXPECT_EQ(Hub().GetABoxMoney(), 0);
    EXPECT_EQ(log.Entries().size(), 1u) << "logged once";

    // Without a level the hub answers with a fixed 150, and the emptied table does not matter.
    EndLevel();
    EXPECT_EQ(Hub().GetABoxMoney(), 150);
}

// The money box's money goes into the purse: a patched answer the purse cannot take (past
// int's top or below nothing) switches the patch off, and the built-in amount serves.
TEST_F(HubBoostersTest, APatchedMoneyBoxIsTakenOnlyWhileThePurseCanHoldIt) {
    Engine::HotPatchRuntime& runtime = Engine::HotPatchRuntime::Active();
    // The first answer fits or not depending on the purse: 2147483000 + 100 stays below int's top
    // of 2147483647, while + 1000 goes past it. The second is refused whatever the purse holds.
    for (const char* answer : {"2147483000", "-5"}) {
        SCOPED_TRACE(answer);
        // Loaded anew for each answer, because the pass before ends with the patch switched off
        // and unloaded.
        ASSERT_TRUE(runtime.Load(
            std::string("return { [\"LoadResourceController.GetABoxMoney\"] = function(b) return ") + answer + " end }",
            "test"));
        Model().SetCash(100);
        // Skipped for -5, since that answer would switch the patch off here, before the log is
        // captured, and the warning would be missed.
        if (std::string(answer) == "2147483000") EXPECT_EQ(Hub().GetABoxMoney(), 2147483000) << "the purse holds it";
        Model().SetCash(1000);
        Engine::LogCapture log;
        const int money = Hub().GetABoxMoney();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "switched off"));
        // The amount was taken while the patch was loaded; unloading it now makes the next call
        // give the built-in amount to compare with.
        runtime.Unload();
        EXPECT_EQ(money, Hub().GetABoxMoney()) << "the built-in amount";
    }
}

TEST_F(HubBoostersTest, AutomaticPopUpsAlternateMoneyAndRide) {
    auto view = Engine::GameObject::Create("AdsCashProp");
    view->SetActive(false);
    // The window is built from a view found in the game view's Huds. It starts inactive so that it
    // does not count as open.
    gameView->Huds.push_back(view->AddComponent<UI::Hud::AdsCashPropView>());
    LoadResourceController::IsAutoPop = true;
    config->AdsUIShowAutoTime = 1;
    Hub().Initialize();
    Model().SetContainer(2);
    std::vector<AdsType> opened;
    for (int pop = 0; pop < 3; ++pop) {
        // With a time of 1 a pop-up comes on the second tick. While IsShowAdsUI is set no other
        // one is due, so each round has to close its window before the next begins.
        for (int second = 0; second < 2; ++second)
            Hub().OnFixedTick();
        ASSERT_EQ(hudManager.AdditionalCount(), 1) << "pop " << pop;
        const auto* window = dynamic_cast<const UI::Hud::AdsCashPropMediator*>(hudManager.AdditionalAt(0));
        ASSERT_NE(window, nullptr);
        opened.push_back(window->Type);
        EXPECT_TRUE(manager->IsShowAdsUI);
        hudManager.HideAdditional<UI::Hud::AdsCashPropMediator>(); // closing lets the next one come
        EXPECT_FALSE(manager->IsShowAdsUI);
    }
    EXPECT_EQ(opened, (std::vector<AdsType>{AdsType::Money, AdsType::Ride, AdsType::Money}));
}

// No view is registered, so opening fails. IsShowAdsUI must fall back to false after a failure, or
// it would block every later pop-up. Four ticks give two attempts, and ShowAdsIndex moves on for
// both, but the warning is logged once.
TEST_F(HubBoostersTest, APopUpWhoseWindowIsNotBuiltLetsTheNextOneCome) {
    LoadResourceController::IsAutoPop = true;
    config->AdsUIShowAutoTime = 1;
    Hub().Initialize();
    Engine::LogCapture log;
    for (int second = 0; second < 4; ++second)
        Hub().OnFixedTick();
    EXPECT_FALSE(manager->IsShowAdsUI);
    EXPECT_EQ(Hub().ShowAdsIndex, 2) << "two pop-ups came, neither could open";
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.level == Engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

TEST_F(HubBoostersTest, TouchingTheJoystickHoldsThePopUpBack) {
    auto view = Engine::GameObject::Create("AdsCashProp");
    view->SetActive(false);
    gameView->Huds.push_back(view->AddComponent<UI::Hud::AdsCashPropView>());
    LoadResourceController::IsAutoPop = true;
    config->AdsUIShowAutoTime = 2;
    Hub().Initialize();
    bool touched = true;
    // The lambda reads the variable by reference, so changing touched later acts on the hub
    // without setting the hook again.
    Hub().Hooks.IsJoystickTouched = [&touched] { return touched; };
    // Ten seconds are far more than the 2 second wait, so the touch is what holds the window back.
    // After release, 3 ticks are enough to open it.
    for (int second = 0; second < 10; ++second)
        Hub().OnFixedTick();
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
    touched = false;
    for (int second = 0; second < 3; ++second)
        Hub().OnFixedTick();
    EXPECT_EQ(hudManager.AdditionalCount(), 1);
}

} // namespace
} // namespace Game::Testing
