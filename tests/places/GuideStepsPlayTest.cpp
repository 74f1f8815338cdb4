// Play tests of the guide steps the toilets and the storeroom start, with the guide on, on the
// authored hotels: buying hotel 1's toilet of area 3 starts the daily-task step, buying a hotel-2
// toilet the restocking step, and the storeroom opening starts the restocking step of hotel 1
// and draws the path from the player to its Booze shelf 0.7 s later.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "data/tables/l_RestConfig.h"
#include "places/common/ItemUtilityView.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletReadyToPurchaseState.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityPurchasedState.h"
#include "places/utility/UtilityView.h"
#include "services/guide/AnimatedPathDrawer.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Level::ToiletController;
namespace ToiletState = Level::Toilet::ToiletState;

constexpr int kDailyTaskStep = 13;
constexpr int kHotelTwoRestockStep = 20;
constexpr int kRestockStep = 5;

class GuideStepsPlayTest : public HotelPlacesFixture {
protected:
    // The guide on, with the given steps of the hotel already done; the level starts again so
    // the places see it.
    void GuideOn(std::initializer_list<int> done) {
        // Set before the restart because the places meet the guide when the level starts; setting
        // it afterwards would miss a storeroom that is purchased from the start.
        LoadResourceController::IsGuidPattern = true;
        // Each entry carries the hotel now being played, so Play has to run before GuideOn.
        for (int step : done) manager->Model->GuideModeList.push_back({"", step, manager->Model->Hotel(), false});
        Restart();
    }
    static LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    static bool Opened(int step) { return Hub().IngIsGuidStep(step); }
    void Buy(ToiletController& toilet) {
        // The toilet must already be on sale. A failed assertion in this helper returns only from
        // the helper, so the calling test goes on to its own checks.
        ASSERT_NE(dynamic_cast<ToiletState::ToiletReadyToPurchaseState*>(toilet.CurrentState()), nullptr)
            << toilet.Model->ID;
        worker->Pay(*toilet.ItemBuyUpdate());
        // Payment takes time, so frames are run until the state changes, 3000 at most.
        ASSERT_TRUE(RunUntil(3000, [&] {
            return dynamic_cast<ToiletState::ToiletPurchasedState*>(toilet.CurrentState()) != nullptr;
        }));
        worker->Leave();
    }
};

TEST_F(GuideStepsPlayTest, HotelOnesToiletOfAreaThreeStartsTheDailyTaskStepAndNoOtherToiletDoes) {
    const Config::l_RestConfig* guideToilet = nullptr;
    // Looks the toilet up in the config table first, so a changed table fails here with a clear
    // message and not later as a step that never starts.
    for (const Config::l_RestConfig& row : Config::l_RestConfig::List())
        if (row.Hotel == 1 && row.PrestigeLv == 1 && row.Area == 3 && row.Number == 3) guideToilet = &row;
    ASSERT_NE(guideToilet, nullptr) << "hotel 1 has the toilet the guide names";

    // Saved before Play so that the level loads with both areas owned; toilet 3 lies in area 3.
    for (int area : {2, 3}) SavePurchased(1, 1, Config::EntityType::Area, area);
    Play();
    manager->Model->SetCash(5000);
    manager->Model->SaveStar(30);
    // The storeroom's restocking step is listed as done too, so the storeroom can't start it and
    // the toilets are tested alone.
    GuideOn({0, 1, 2, 3, 4, kRestockStep});

    // Toilet 1 is bought first as a counter-example: had any toilet started the step, the check
    // after it would fail before toilet 3 is reached.
    Buy(Toilet(1));
    EXPECT_FALSE(Opened(kDailyTaskStep)) << "toilet 1 is not the guide's";
    EXPECT_FALSE(Opened(kHotelTwoRestockStep));
    Buy(Toilet(3));
    EXPECT_EQ(Toilet(3).Config->Area, 3);
    EXPECT_TRUE(Opened(kDailyTaskStep));
    EXPECT_FALSE(Opened(kHotelTwoRestockStep)) << "hotel 2's step";
}

TEST_F(GuideStepsPlayTest, AHotelTwoToiletStartsHotelTwosRestockingStep) {
    Play(2);
    manager->Model->SetCash(5000);
    manager->Model->SaveStar(5);
    // No step is marked as done, so this toilet's step doesn't depend on earlier ones being
    // finished.
    GuideOn({});
    Buy(Toilet(1));
    EXPECT_TRUE(Opened(kHotelTwoRestockStep));
    EXPECT_FALSE(Opened(kDailyTaskStep));
}

TEST_F(GuideStepsPlayTest, TheStoreroomOpeningStartsRestockingAndDrawsThePathToTheBoozeShelfLater) {
    // With area 2 saved as owned, the storeroom is in its purchased state right after the restart,
    // and nothing has to be bought in the test.
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    Play();
    manager->Model->SaveStar(12);
    const Engine::Ref<Guide::AnimatedPathDrawer> path = Guide::AnimatedPathDrawer::FindOrCreate();
    // The drawer and the player must be in place before GuideOn, because its restart opens the
    // storeroom and starts the delay before the path is drawn.
    Hub().PathNav = path;
    // Two units from the level's origin, which gives the path a starting point of its own.
    const Engine::Vector3 standing = levelView->transform().position() + Engine::Vector3{0.0f, 0.0f, 2.0f};
    MakePlayer(standing);
    GuideOn({0, 1, 2, 3, 4});

    ASSERT_NE(dynamic_cast<Level::Utility::UtilityStates::UtilityPurchasedState*>(storeroom->CurrentState()), nullptr);
    EXPECT_TRUE(Opened(kRestockStep));
    // Thirty frames are 0.5 s at 60 frames a second. The wait below allows 30 more, up to 1 s,
    // which leaves room for the 0.7 s delay at about frame 42.
    RunFrames(30);
    EXPECT_FALSE(path->IsVisible()) << "0.5 s: not yet";
    ASSERT_TRUE(RunUntil(30, [&] { return path->IsVisible(); })) << "drawn 0.7 s after the opening";
    const Level::ItemUtilityView& booze = *storeroom->ItemsMap.front().second;
    // The shelf is taken as the first in the map, so its kind is asserted before its position is
    // used as the expected end of the path.
    ASSERT_EQ(booze.Inventory(), Config::InventoryType::Booze);
    EXPECT_LT((path->_endPoint - booze.Position()).magnitude(), 0.01f) << "towards the Booze shelf";
}

TEST_F(GuideStepsPlayTest, WithRestockingDoneTheStoreroomOpensWithoutAStepOrAPath) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    Play();
    manager->Model->SaveStar(12);
    const Engine::Ref<Guide::AnimatedPathDrawer> path = Guide::AnimatedPathDrawer::FindOrCreate();
    // The drawer is supplied here as well, so a path that stays hidden can't be put down to a
    // missing drawer.
    Hub().PathNav = path;
    MakePlayer(levelView->transform().position());
    // Compared with the test above, the restocking step is now among those done, and that is what
    // keeps both the step and the path away.
    GuideOn({0, 1, 2, 3, 4, kRestockStep});

    ASSERT_NE(dynamic_cast<Level::Utility::UtilityStates::UtilityPurchasedState*>(storeroom->CurrentState()), nullptr);
    EXPECT_FALSE(Opened(kRestockStep));
    // Sixty frames are 1 s, well past the 0.7 s at which a path would have appeared.
    RunFrames(60);
    EXPECT_FALSE(path->IsVisible());
}

} // namespace
} // namespace Game::Testing
