// Play tests of the toilet's rules on the authored hotels: the cleaner a toilet may wait for,
// the fee with the character's tip, the player's drop requests on both of its events, the
// next guest sent from the queue, and what a guest does in a cabin in each hotel.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/guests/UnitInToiletCabineState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "engine/audio/AudioBackend.h"
#include "framework/sound/SoundLoaderManager.h"
#include "data/model/GameModel.h"
#include "framework/core/MathUtil.h"
#include "framework/core/EventManager.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemToiletCabineView.h"
#include "places/common/LineController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletHiddenState.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletReadyToPurchaseState.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::ItemController;
using Level::ItemToiletController;
using Level::ToiletController;
namespace ToiletState = Level::Toilet::ToiletState;

// Adds to the fixture a start with toilet 1 already bought, so tests about its use skip the
// purchase. The cabin tests further down derive from it to get the same start in each hotel.
class ToiletRulesPlayTest : public HotelPlacesFixture {
protected:
    // Toilet 1 of the hotel bought with the given cabin counts saved, then the level built again.
    void PlayWithToiletOne(int hotel, std::initializer_list<int> visits) {
        // The level is built twice: the first build brings up the manager and its model for
        // saving, and the restart makes the places anew from the saved values. Values saved after
        // the restart would not be what the cabins were built with.
        Play(hotel);
        SavePurchased(hotel, 1, EntityType::WC, 1);
        const std::string id = Utilities::MathUtil::GenerateEntityID(hotel, 1, EntityType::WC, 1);
        int cabine = 0;
        // The first count goes to the id ending in "_0", so {0, 3, 3} leaves cabin 0 stocked and
        // cabins 1 and 2 dry.
        for (int count : visits) manager->Model->SaveVisitsCount(id + "_" + std::to_string(cabine++), count);
        Restart();
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(IsIn<ToiletState::ToiletPurchasedState>(Toilet(1)));
    }
};

TEST_F(ToiletRulesPlayTest, AToiletThatNeedsACleanerWaitsForOneHiredInItsArea) {
    Play();
    manager->Model->SaveStar(2);
    ToiletController& toilet = Toilet(1);
    // Set on the live model before progress is reported, since it is the report that makes the
    // toilet check its conditions again.
    toilet.Model->MustPurchaseCleaner = true;
    manager->FireProgressChanged(2);
    EXPECT_TRUE(IsIn<ToiletState::ToiletHiddenState>(toilet)) << "stars and area, but no cleaner";

    // The search result is dereferenced directly, so the hotel must have a cleaner in the area
    // asked for.
    const auto inArea = [&](int area) {
        return *std::find_if(manager->Cleaners.begin(), manager->Cleaners.end(),
                             [area](Level::CleanerController* c) { return c->Model->Area == area; });
    };
    Level::CleanerController* elsewhere = inArea(2);
    // The model is marked before the event is fired, so whoever handles the event already finds
    // the cleaner hired.
    elsewhere->Model->IsPurchased = true;
    manager->FireCleanerPurchased(elsewhere);
    EXPECT_TRUE(IsIn<ToiletState::ToiletHiddenState>(toilet)) << "a cleaner of another area";

    Level::CleanerController* here = inArea(1);
    here->Model->IsPurchased = true;
    manager->FireCleanerPurchased(here);
    EXPECT_TRUE(IsIn<ToiletState::ToiletReadyToPurchaseState>(toilet));
}

TEST_F(ToiletRulesPlayTest, TheLastChunkPlaysTheBuildSoundAndPausesThePlayer) {
    Play();
    // Drops sounds recorded earlier, so the counts below cover this purchase only.
    Engine::AudioBackend::Clear();
    Engine::Ref<SoundLoaderManager> sound = SoundLoaderManager::I();
    sound->InitializeSoundManager(Engine::Ref<Engine::GameObject>(&sound->gameObject()), 1.0f, 1.0f);
    // The figure must exist before the last payment, as its state is what the final check reads.
    Level::PlayerController& player = MakePlayer(levelView->transform().position());
    manager->Model->SetCash(1000);
    manager->Model->SaveStar(2);
    manager->FireProgressChanged(2);
    ToiletController& toilet = Toilet(1);
    ASSERT_TRUE(IsIn<ToiletState::ToiletReadyToPurchaseState>(toilet));
    const auto built = [] {
        const auto& played = Engine::AudioBackend::Events();
        return std::count_if(played.begin(), played.end(), [](const auto& e) { return e.clip == "room_build"; });
    };
    worker->Pay(*toilet.ItemBuyUpdate());
    // The worker reports on every fifth frame, so this covers a first payment, which is less than
    // the whole price.
    RunFrames(5);
    EXPECT_EQ(built(), 0) << "not while paying";
    ASSERT_TRUE(RunUntil(2000, [&] { return IsIn<ToiletState::ToiletPurchasedState>(toilet); }));
    // In pay mode this only makes the worker forget the pad; without it the worker would go on
    // reporting the player on a pad already paid off.
    worker->Leave();
    EXPECT_EQ(built(), 1);
    EXPECT_NE(dynamic_cast<Level::Player::PlayerPauseState*>(player.CurrentState()), nullptr);
}

// A cabin is dry from three visits on. With {0, 3, 3}, cabins 1 and 2 are both in the registry but
// only cabin 2 raises ITEM_ADDED; with {3, 3, 0} the last cabin is stocked, so two wait and none
// is announced.
TEST_F(ToiletRulesPlayTest, AtLevelStartEveryDryCabinWaitsOnTheRegistryButOnlyADryLastOneIsAnnounced) {
    const struct {
        std::vector<int> visits; // saved per cabin
        std::vector<int> announced;
    } cases[] = {{{3, 3, 0}, {}}, {{0, 3, 3}, {2}}, {{3, 3, 3}, {2}}, {{0, 0, 0}, {}}};
    Play();
    SavePurchased(1, 1, EntityType::WC, 1);
    std::vector<ItemController*> announced;
    manager->ITEM_ADDED += {&announced, [&announced](ItemController* pad) { announced.push_back(pad); }};
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.visits.size(); ++i)
            manager->Model->SaveVisitsCount(Utilities::MathUtil::GenerateEntityID(1, 1, EntityType::WC, 1) + "_" +
                                                std::to_string(i),
                                            c.visits[i]);
        // The registry goes with the level in the game; here the game manager outlives the restart.
        for (const auto& [cabine, isFree] : Toilet(1).CabinesMap) manager->RemoveItem(cabine);
        // Cleared just before the restart, so the list holds only what the new level announces.
        announced.clear();
        Restart();
        // Looked up again in every round, because the restart replaces the toilet and its cabins;
        // a reference from the round before would dangle.
        ToiletController& toilet = Toilet(1);
        std::vector<ItemController*> expected, cabines;
        for (int i : c.announced) expected.push_back(&Cabine(toilet, i));
        // Other places may announce pads too, so only this toilet's cabins are kept. Repeats are
        // kept as well, so a cabin announced twice fails the comparison.
        for (ItemController* pad : announced)
            for (const auto& [cabine, isFree] : toilet.CabinesMap)
                if (pad == cabine) cabines.push_back(pad);
        EXPECT_EQ(cabines, expected) << "visits " << c.visits[0] << c.visits[1] << c.visits[2];
        for (size_t i = 0; i < c.visits.size(); ++i)
            EXPECT_EQ(manager->ContainsItem(&Cabine(toilet, static_cast<int>(i))), c.visits[i] >= 3)
                << "cabin " << i << " waits for goods exactly when dry";
    }
    // The handler writes to a local vector, while the manager lives on into TearDown, so it is
    // taken off before the vector goes.
    manager->ITEM_ADDED -= {&announced, [](ItemController*) {}};
}

TEST_F(ToiletRulesPlayTest, EachVisitEarnsTheFeePlusTheTipShareTruncated) {
    PlayWithToiletOne(1, {0, 0, 0});
    ToiletController& toilet = Toilet(1);
    const struct {
        int fee;
        float tip;
        int earned;
    } cases[] = {{10, 0.25f, 12}, {10, 0.0f, 10}, {3, 0.5f, 4}, {7, 0.1f, 7}};
    for (const auto& c : cases) {
        toilet.Model->StayFee = c.fee;
        manager->Model->PersonPowerAndPifuStorage().addition_Tip = c.tip;
        // The toilet's cash adds up over the cases, so each is judged by the difference.
        const int before = toilet.Model->Cash;
        // Starts the count afresh for each case; otherwise the third visit in a row would run the
        // cabin dry.
        Cabine(toilet, 0).VisitsCount = 0;
        // Raises the end of a visit directly, with no guest walking in, so only the payment is
        // exercised.
        Cabine(toilet, 0).FireUnitLeftToiletCabine();
        EXPECT_EQ(toilet.Model->Cash - before, c.earned) << c.fee << " with a tip of " << c.tip;
        EXPECT_EQ(Saved("Cash" + toilet.Model->ID), toilet.Model->Cash);
    }
}

TEST_F(ToiletRulesPlayTest, ThePlayerAsksForADropByADryCabinWhetherIdleOrWalkingNeverByAStockedOne) {
    PlayWithToiletOne(1, {0, 3, 3}); // cabin 0 stocked, cabins 1 and 2 dry
    ToiletController& toilet = Toilet(1);
    std::vector<ItemController*> asked;
    manager->ON_PLAYER_TRY_DROP_INVENTORY += {&asked, [&](ItemController* pad) { asked.push_back(pad); }};
    const auto standBy = [&](int cabine, std::string_view event) {
        // Emptied before the frames run, not just before the event, so an unexpected ask during
        // the wait would also show up in the comparison.
        asked.clear();
        MakePlayer(Cabine(toilet, cabine).Transform()->position());
        RunFrames(40); // past the half second since the last ask
        Events::EventManager::Instance().dispacthEvent(event, true);
    };
    for (std::string_view event : {Config::ConstConfig::Player_ON_IDLE, Config::ConstConfig::Player_ON_WALK}) {
        standBy(1, event);
        EXPECT_EQ(asked, std::vector<ItemController*>{&Cabine(toilet, 1)}) << event;
        // Comes right after a successful ask, so the wait in standBy matters here: without it the
        // half-second limit alone could keep the list empty and hide a wrong ask.
        standBy(0, event);
        EXPECT_TRUE(asked.empty()) << event << ": a stocked cabin needs nothing";
    }
    manager->ON_PLAYER_TRY_DROP_INVENTORY -= {&asked, [](ItemController*) {}};
}

// All cabins start dry, so each FireItemFinished frees exactly one and shows which guest is sent
// to it.
TEST_F(ToiletRulesPlayTest, ARestockedCabinCallsInTheFrontGuestAndTheQueueMovesUp) {
    PlayWithToiletOne(1, {3, 3, 3});
    ToiletController& toilet = Toilet(1);
    Level::LineController& line = *toilet.Line;
    Level::UnitController& first = MakeGuest(line.PlaceUnitMap[0].first->position());
    Level::UnitController& second = MakeGuest(line.PlaceUnitMap[1].first->position());
    // The guests are entered in the queue by hand, besides standing on its places: the line finds
    // its customers through this map, not by where figures stand.
    line.PlaceUnitMap[0].second = &first;
    line.PlaceUnitMap[1].second = &second;

    Cabine(toilet, 2).FireItemFinished(); // the delivery restocks the last cabin
    EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToToiletState*>(first.CurrentState()), nullptr);
    EXPECT_FALSE(toilet.IsCabineFree(&Cabine(toilet, 2))) << "taken by the guest on its way";
    EXPECT_EQ(line.GetFirstCustomer(), &second) << "the queue moved up";
    EXPECT_EQ(Saved("VisitsCount" + Cabine(toilet, 2).ID), 0);

    // The second guest now stands first in the queue, so this restock calls it in and leaves the
    // queue empty.
    Cabine(toilet, 0).FireItemFinished();
    EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToToiletState*>(second.CurrentState()), nullptr);
    EXPECT_EQ(line.GetFirstCustomer(), nullptr);
    Cabine(toilet, 1).FireItemFinished(); // nobody waits: the cabin stays free
    EXPECT_TRUE(toilet.IsCabineFree(&Cabine(toilet, 1)));
}

// What differs between hotels in a cabin visit: where the guest ends up, as an offset from the
// view's customer point, and whether it carries the tea on its way out.
struct CabineCase {
    int hotel;
    Engine::Vector3 shift; // from the cabin's customer point
    bool milkTea;          // walks out holding the tea
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in failure
// messages, so it must stay in the namespace of CabineCase.
void PrintTo(const CabineCase& c, std::ostream* out) {
    *out << "hotel " << c.hotel;
}

// A guest figure that shows whether it holds the tea prop.
class TeaGuestView : public Level::UnitView {
public:
    // Only records the last request, so a test can read the prop's state without a model of it.
    void Tea(bool show) override { holdsTea = show; }
    bool holdsTea = false;
};

class ToiletCabinePlayTest : public ToiletRulesPlayTest, public testing::WithParamInterface<CabineCase> {
protected:
    // Like MakeGuest, but with the recording view, handed back through the view parameter. That
    // pointer is not owning: the component belongs to the figure. The controller goes into guests,
    // so TearDown releases it with the others.
    Level::UnitController& MakeTeaGuest(Engine::Vector3 at, TeaGuestView*& view) {
        auto figure = Engine::GameObject::Create("Guest");
        figure->transform().SetPosition(at);
        view = figure->AddComponent<TeaGuestView>().Get();
        guests.push_back(std::make_unique<Level::UnitController>(Engine::Ref<Level::UnitView>(view), 0, *root, true));
        return *guests.back();
    }
};

TEST_P(ToiletCabinePlayTest, AGuestInACabinSitsWhereItsHotelPutsItAndLeavesForTheExit) {
    PlayWithToiletOne(GetParam().hotel, {0, 0, 0});
    ToiletController& toilet = Toilet(1);
    ItemToiletController& cabine = Cabine(toilet, 0);
    int left = 0;
    // Subscribed before the walk starts, so the count covers the whole visit and a second leave
    // event would be caught.
    cabine.UNIT_LEFT_TOILET_CABINE += {&left, [&left](ItemController*) { ++left; }};
    TeaGuestView* view = nullptr;
    Level::UnitController& guest = MakeTeaGuest(toilet.Line->PlaceUnitMap.front().first->position(), view);
    guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToToiletState>(&toilet, &cabine));
    ASSERT_TRUE(RunUntil(600, [&] {
        return dynamic_cast<Level::Unit::UnitInToiletCabineState*>(guest.CurrentState()) != nullptr;
    }));
    // In hotel 1 the seat is 0.25 below the customer point on x and 0.3 above it on y; in hotels 2
    // and 3 it is the point itself.
    const Engine::Vector3 seat = cabine.View->CustomerPosition() + GetParam().shift;
    EXPECT_LT((guest.View->transform().position() - seat).magnitude(), 0.05f);
    // Checked while seated too, so that in hotel 2 the prop is known to appear on leaving and not
    // before.
    EXPECT_FALSE(view->holdsTea);

    ASSERT_TRUE(RunUntil(600, [&] {
        return dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(guest.CurrentState()) != nullptr;
    }));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(view->holdsTea, GetParam().milkTea) << "the walk out shows the tea prop in hotel 2 only";
    cabine.UNIT_LEFT_TOILET_CABINE -= {&left, [](ItemController*) {}};
}

INSTANTIATE_TEST_SUITE_P(Hotels, ToiletCabinePlayTest,
                         testing::Values(CabineCase{1, {-0.25f, 0.3f, 0.0f}, false},
                                         CabineCase{2, {0.0f, 0.0f, 0.0f}, true},
                                         CabineCase{3, {0.0f, 0.0f, 0.0f}, false}),
                         [](const testing::TestParamInfo<CabineCase>& info) {
                             // Names the cases Hotel1 to Hotel3 instead of by index; GoogleTest
                             // needs these names to be unique and accepts only letters, digits and
                             // underscores, so the hotel number must not repeat among the values.
                             return "Hotel" + std::to_string(info.param.hotel);
                         });

} // namespace
} // namespace Game::Testing
