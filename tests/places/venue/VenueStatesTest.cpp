// The purchase states every venue shares, on the horse park (a venue with walls) and a horse
// stall (a seat kind) built from hand-made views: the first state, what the hidden state waits
// for, the payment on the buy pad, and how each kind is bought.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "places/area/AreaController.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityHudView.h"
#include "places/common/HotelWallView.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"
#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsHiddenState.h"
#include "places/horse/HorseMewsReadyToPurchaseState.h"
#include "places/horse/HorseMewsView.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkHiddenState.h"
#include "places/horse/HorseParkPurchasedState.h"
#include "places/horse/HorseParkReadyToPurchaseState.h"
#include "places/horse/HorseParkView.h"
#include "services/LoadResourceController.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::HorseMewsController;
using Level::HorseParkController;
namespace ParkStates = Level::Horse::HorseParkStates;
namespace StallStates = Level::Horse::HorseMewsStates;

// Takes a horse park and horse stalls through hidden, offered and bought, with views assembled by
// hand and no authored scene. SetUp loads the price rows, starts the level and adds two areas;
// BuildPark and BuildStall then create controllers that choose their first state at once. For that
// reason the stars, the bought areas and the saved purchases have to be set before building, and
// changes made afterwards reach the venue through the manager's events. Payments go through
// PayOff, which ticks the buy pad as a standing player would. Recorders on the manager's events
// collect the stars flown, the stars announced and the kinds bought.
constexpr int ParkArea = 2;
// An area that none of the venues belongs to; one of the park's hiding walls stands toward it.
constexpr int NeighbourArea = 3;

// Matches by dynamic type, and a controller without a current state gives false.
template <class State, class Controller> bool IsIn(const Controller& controller) {
    return dynamic_cast<State*>(controller.CurrentState()) != nullptr;
}

// A level piece with one variant per hotel level (levels 1 and 2).
Engine::Ref<Level::ConstructionItemView> MakePiece(const Engine::Ref<Engine::GameObject>& parent) {
    auto piece = Engine::GameObject::Create("Piece");
    piece->transform().SetParent(&parent->transform());
    auto view = piece->AddComponent<Level::ConstructionItemView>();
    // The meshes are added in level order, so the one at index 0 belongs to level 1. ShownVariant
    // depends on that order.
    for (int level = 1; level <= 2; ++level) {
        auto mesh = Engine::GameObject::Create("Level" + std::to_string(level));
        mesh->transform().SetParent(&piece->transform());
        view->Meshes.push_back(mesh);
    }
    return view;
}

// Gives the level of the first active mesh, counted from 1, or 0 when the piece is hidden
// altogether. If only Meshes[1] is active the result is 2.
int ShownVariant(const Level::ConstructionItemView& piece) {
    for (size_t i = 0; i < piece.Meshes.size(); ++i)
        if (piece.Meshes[i]->activeSelf()) return static_cast<int>(i) + 1;
    return 0;
}

// Owns the areas and the controllers, while the manager sees the areas through plain pointers.
// This makes the order in TearDown matter.
class VenueStatesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The hub is a singleton, so it is reset both here and in TearDown to keep one test's
        // state out of the next. The flag is written after the reset so that the reset cannot undo
        // it.
        LoadResourceController::ResetForTests();
        LoadResourceController::IsGuidPattern = false;
        // The rows differ where the tests need it: the park costs 300 at 14 stars and gives a
        // reward of 2, stall 1 costs 100 at 16 stars with no reward given, and stall 2 costs
        // nothing. They are loaded before the level starts and before a controller is built.
        LoadRows<Config::l_SpecialConfig>({
            {{"Id", "205"}, {"Hotel", "2"}, {"Area", "2"}, {"Number", "1"}, {"PrestigeLv", "1"},
             {"PricePurchase", "300"}, {"TargetPurchaseProgress", "14"}, {"Fee", "15"}, {"PurchaseReward", "2"},
             {"Type", "HorsePark"}},
            {{"Id", "206"}, {"Hotel", "2"}, {"Area", "2"}, {"Number", "1"}, {"PrestigeLv", "1"},
             {"PricePurchase", "100"}, {"TargetPurchaseProgress", "16"}, {"Type", "HorseMews"}},
            {{"Id", "207"}, {"Hotel", "2"}, {"Area", "2"}, {"Number", "2"}, {"PrestigeLv", "1"},
             {"PricePurchase", "0"}, {"TargetPurchaseProgress", "16"}, {"Type", "HorseMews"}},
        });
        StartLevel();
        manager->Model->SetHotel(2);
        manager->Model->SetCash(1000);
        for (int number : {ParkArea, NeighbourArea}) {
            areas.push_back(std::make_unique<Level::AreaController>());
            areas.back()->Area = number;
            areas.back()->Model->Area = number;
            // The raw pointer stays valid when areas grows, because the vector moves its
            // unique_ptrs and not the areas themselves.
            manager->Areas.push_back(areas.back().get());
        }
        // The recorders keep every value in order, so a test can check how often an event came as
        // well as what it carried.
        manager->ADD_GAME_PROGRESS += {this, [this](Engine::Vector3, int stars, int) { starsFlown.push_back(stars); }};
        manager->PROGRESS_CHANGED += {this, [this](int stars) { starsAnnounced.push_back(stars); }};
        manager->ENTITY_PURCHASED += {this, [this](EntityType type) { entitiesBought.push_back(type); }};
    }
    void TearDown() override {
        // The controllers go first, while the manager, the areas and the level still exist. The
        // manager's list is emptied before the areas are destroyed, so it never holds pointers to
        // dead ones, and the base fixture takes the level down last.
        stalls.clear();
        park.reset();
        manager->Areas.clear();
        areas.clear();
        LoadResourceController::ResetForTests();
        LevelFixture::TearDown();
    }

    // With announce false only the model changes, which suits an area bought before a venue is
    // built. With true the event follows the change, so listeners already see the area as bought.
    // A number that is not among the areas does nothing.
    void BuyArea(int number, bool announce = true) {
        for (auto& area : areas)
            if (area->Area == number) {
                area->Model->IsPurchased = true;
                if (announce) manager->FireAreaPurchased(area.get());
            }
    }
    void SetStars(int stars) { manager->Model->SaveStar(stars); }

    // The shared parts of a place view: sign, buy pad and meshes, built while the object is
    // inactive so the view wakes with its references set.
    template <class View> Engine::Ref<View> MakePlace(const std::string& name, EntityType type, int number) {
        auto object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto view = object->AddComponent<View>();
        view->Type = type;
        view->Number = number;
        auto hud = Engine::GameObject::Create("Hud");
        hud->transform().SetParent(&object->transform());
        view->HudView = hud->template AddComponent<Level::EntityHudView>();
        auto buy = Engine::GameObject::Create("Buy");
        buy->transform().SetParent(&object->transform());
        view->ItemBuyUpdateView = buy->template AddComponent<Level::ItemView>();
        auto meshes = Engine::GameObject::Create("Meshes");
        meshes->transform().SetParent(&object->transform());
        view->MeshesHolder = meshes;
        // The object is still inactive here. The caller adds what its own kind needs, then
        // activates it, and only then builds the controller.
        return view;
    }
    // wallTowardItsOwnArea: a first hiding wall, toward the park's own area, before the one
    // toward the neighbour.
    HorseParkController& BuildPark(bool wallTowardItsOwnArea = false) {
        auto view = MakePlace<Level::HorseParkView>("Park", EntityType::HorsePark, 1);
        auto hidden = Engine::GameObject::Create("HiddenWalls");
        hidden->transform().SetParent(&view->transform());
        view->_wallsHiddenStateHolder = hidden;
        hiddenWall = MakePiece(hidden);
        auto hiding = Engine::GameObject::Create("HidingWalls");
        hiding->transform().SetParent(&view->transform());
        view->_hidingWallsHolder = hiding;
        // This wall is created before the neighbour's, so it comes first under the holder. That
        // lets a test check that a wall hidden for its own area does not decide what happens to
        // the next one.
        if (wallTowardItsOwnArea) {
            auto own = Engine::GameObject::Create("TowardArea2");
            own->transform().SetParent(&hiding->transform());
            auto ownView = own->AddComponent<Level::HotelWallView>();
            ownView->HideOnArea = ParkArea;
            ownView->Walls = ownWall = MakePiece(own);
        }
        auto wall = Engine::GameObject::Create("TowardArea3");
        wall->transform().SetParent(&hiding->transform());
        auto wallView = wall->AddComponent<Level::HotelWallView>();
        wallView->HideOnArea = NeighbourArea;
        // The fixture keeps the same piece the view uses, so tests can read its shown variant
        // directly.
        wallView->Walls = hidingWall = MakePiece(wall);
        // Both wall holders are set by now, so the view wakes with them in place.
        view->gameObject().SetActive(true);
        parkView = view;
        park = std::make_unique<HorseParkController>(view, *context);
        return *park;
    }
    HorseMewsController& BuildStall(int number, bool isPurchased = false) {
        auto view = MakePlace<Level::HorseMewsView>("Stall", EntityType::HorseMews, number);
        view->gameObject().SetActive(true);
        // Each stall is held by its own unique_ptr, so a returned reference survives further
        // stalls being added. It ends with stalls.clear().
        stalls.push_back(std::make_unique<HorseMewsController>(view, *context, isPurchased));
        return *stalls.back();
    }
    // Pays one chunk per tick until the pad is bought or the budget runs out.
    static int PayOff(Level::ItemController& pad, const std::function<bool()>& bought, int budget = 100) {
        // The condition is tested before each tick, so a pad already bought gives 0. A result
        // equal to the budget can mean that the payment did not finish, and a condition that is
        // never true runs exactly the budget.
        int ticks = 0;
        while (!bought() && ticks < budget) {
            pad.FirePlayerOnItem();
            ++ticks;
        }
        return ticks;
    }
    // Preferences are stored per account, with the account name and an underscore in front of the
    // suffix.
    std::string Key(const std::string& suffix) const { return account + "_" + suffix; }

    std::vector<std::unique_ptr<Level::AreaController>> areas;
    std::unique_ptr<HorseParkController> park;
    std::vector<std::unique_ptr<HorseMewsController>> stalls;
    Engine::Ref<Level::HorseParkView> parkView;
    Engine::Ref<Level::ConstructionItemView> hiddenWall;
    Engine::Ref<Level::ConstructionItemView> hidingWall;
    Engine::Ref<Level::ConstructionItemView> ownWall;
    std::vector<int> starsFlown;
    std::vector<int> starsAnnounced;
    std::vector<EntityType> entitiesBought;
};

// One starting situation and the state that both the park and the stall must choose from it.
struct FirstStateCase {
    const char* name;
    bool savedBought;
    bool areaBought;
    int stars;
    const char* expected; // "hidden", "offered", "bought"
};

// Lets the test framework print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const FirstStateCase& c) { return out << c.name; }

// Adds the parameter to the shared fixture, so each case gets its own level and venues.
class VenueFirstStateTest : public VenueStatesTest, public ::testing::WithParamInterface<FirstStateCase> {};

TEST_P(VenueFirstStateTest, BothKindsPickTheirFirstStateFromTheSaveTheAreaAndTheStars) {
    const FirstStateCase& c = GetParam();
    // Not announced, as no venue exists yet to hear it; both read the area when they are built.
    if (c.areaBought) BuyArea(ParkArea, false);
    SetStars(c.stars);
    if (c.savedBought) {
        SavePurchased(2, 1, EntityType::HorsePark, 1);
        SavePurchased(2, 1, EntityType::HorseMews, 1);
    }
    HorseParkController& venue = BuildPark();
    HorseMewsController& stall = BuildStall(1);
    // A state outside the three gives "?", which matches no expected value, so the failure message
    // shows that the venue was somewhere else. The stall below is named in the same way.
    const std::string parkState = IsIn<ParkStates::HorseParkPurchasedState>(venue)        ? "bought"
                                  : IsIn<ParkStates::HorseParkReadyToPurchaseState>(venue) ? "offered"
                                  : IsIn<ParkStates::HorseParkHiddenState>(venue)          ? "hidden"
                                                                                           : "?";
    const std::string stallState = IsIn<StallStates::HorseMewsAvailableState>(stall)        ? "bought"
                                   : IsIn<StallStates::HorseMewsReadyToPurchaseState>(stall) ? "offered"
                                   : IsIn<StallStates::HorseMewsHiddenState>(stall)          ? "hidden"
                                                                                             : "?";
    EXPECT_EQ(parkState, c.expected);
    EXPECT_EQ(stallState, c.expected);
}

// The park needs 14 stars, the stall 16: 16 serves both.
INSTANTIATE_TEST_SUITE_P(Cases, VenueFirstStateTest,
                         ::testing::Values(FirstStateCase{"Offered", false, true, 16, "offered"},
                                           FirstStateCase{"StarsShort", false, true, 13, "hidden"},
                                           FirstStateCase{"AreaNotBought", false, false, 16, "hidden"},
                                           FirstStateCase{"Bought", true, true, 0, "bought"},
                                           FirstStateCase{"BoughtInAnUnboughtArea", true, false, 16, "hidden"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VenueStatesTest, AHiddenVenueWithWallsShowsThemByLevelAndIsOfferedWhenItsAreaIsBought) {
    // 20 stars are well over the 14 needed, so the area alone keeps the park hidden.
    SetStars(20);
    manager->Model->SaveLvl(1);
    HorseParkController& venue = BuildPark();
    ASSERT_TRUE(IsIn<ParkStates::HorseParkHiddenState>(venue));
    EXPECT_FALSE(parkView->MeshesHolder->activeSelf());
    EXPECT_FALSE(parkView->HudView->gameObject().activeSelf());
    EXPECT_EQ(ShownVariant(*hiddenWall), 0) << "its area is not bought: no walls yet";
    EXPECT_EQ(ShownVariant(*hidingWall), 0);

    // A level change must not bring out walls that are not due yet.
    manager->FireLevelChanged(2);
    EXPECT_EQ(ShownVariant(*hiddenWall), 0);

    BuyArea(NeighbourArea);
    EXPECT_TRUE(IsIn<ParkStates::HorseParkHiddenState>(venue)) << "another area's purchase";
    BuyArea(ParkArea);
    ASSERT_TRUE(IsIn<ParkStates::HorseParkReadyToPurchaseState>(venue));
    EXPECT_TRUE(parkView->HudView->gameObject().activeSelf());
    // Level 2 was announced earlier but only level 1 was saved, so variant 1 shows that the look
    // is first taken from the saved level. The next announcement then changes it to variant 2.
    EXPECT_EQ(ShownVariant(*hiddenWall), 1) << "the hidden look by the hotel level";
    manager->FireLevelChanged(2);
    EXPECT_EQ(ShownVariant(*hiddenWall), 2);
}

TEST_F(VenueStatesTest, AHiddenStallIsTestedAgainOnlyWhenTheStarsChange) {
    SetStars(20);
    HorseMewsController& stall = BuildStall(1);
    ASSERT_TRUE(IsIn<StallStates::HorseMewsHiddenState>(stall));
    BuyArea(ParkArea);
    EXPECT_TRUE(IsIn<StallStates::HorseMewsHiddenState>(stall)) << "the area's purchase alone does not re-test";
    // The model holds 20 stars all along, yet the stall stays hidden at 15, so the re-test goes by
    // the number the event carries. 16 meets the target exactly.
    manager->FireProgressChanged(15);
    EXPECT_TRUE(IsIn<StallStates::HorseMewsHiddenState>(stall)) << "15 stars are short of 16";
    manager->FireProgressChanged(16);
    EXPECT_TRUE(IsIn<StallStates::HorseMewsReadyToPurchaseState>(stall));
}

TEST_F(VenueStatesTest, AVenueSavedAsBoughtInAnUnboughtAreaIsNeverOfferedAndOpensWithItsArea) {
    SavePurchased(2, 1, EntityType::HorsePark, 1);
    SavePurchased(2, 1, EntityType::HorseMews, 1);
    SetStars(20);
    HorseParkController& venue = BuildPark();
    HorseMewsController& stall = BuildStall(1);
    // This event makes a hidden stall test its conditions again, so it is the moment when a venue
    // already paid for might be put up for sale a second time.
    manager->FireProgressChanged(20);
    EXPECT_TRUE(IsIn<ParkStates::HorseParkHiddenState>(venue)) << "not offered for sale again";
    EXPECT_TRUE(IsIn<StallStates::HorseMewsHiddenState>(stall));
    BuyArea(ParkArea);
    EXPECT_TRUE(IsIn<ParkStates::HorseParkPurchasedState>(venue));
    EXPECT_TRUE(IsIn<StallStates::HorseMewsAvailableState>(stall));
    // Opening with the area costs nothing, so the 1000 from SetUp is untouched.
    EXPECT_EQ(manager->Model->Cash(), 1000) << "nothing paid";
}

TEST_F(VenueStatesTest, ABoughtParkKeepsEachWallTowardABoughtAreaHiddenWhateverTheWallsOrder) {
    BuyArea(ParkArea, false);
    SavePurchased(2, 1, EntityType::HorsePark, 1);
    manager->Model->SaveLvl(1);
    // Built with both walls, the one toward the bought area first. If the first wall's answer were
    // used for all, the neighbour's wall would be hidden as well.
    HorseParkController& venue = BuildPark(true);
    ASSERT_TRUE(IsIn<ParkStates::HorseParkPurchasedState>(venue));
    EXPECT_EQ(ShownVariant(*ownWall), 0) << "its area is bought";
    EXPECT_EQ(ShownVariant(*hidingWall), 1) << "toward an unbought area: by the hotel level";
    manager->FireLevelChanged(2);
    EXPECT_EQ(ShownVariant(*hidingWall), 1) << "a bought venue's walls keep their level";
    // Only this wall's own area takes it away; the level change before it had no effect.
    BuyArea(NeighbourArea);
    EXPECT_EQ(ShownVariant(*hidingWall), 0);
    EXPECT_EQ(ShownVariant(*ownWall), 0);
}

TEST_F(VenueStatesTest, TheParkIsPaidOffInChunksAndGrantsItsStarsFromThePlayer) {
    BuyArea(ParkArea, false);
    // Exactly the park's target, so reaching the number is enough.
    SetStars(14);
    HorseParkController& venue = BuildPark();
    ASSERT_TRUE(IsIn<ParkStates::HorseParkReadyToPurchaseState>(venue));
    Level::ItemController& buy = *venue.ItemBuyUpdate();
    // While the park is offered its buy pad is among the manager's items, and the purchase takes
    // it off again.
    EXPECT_TRUE(manager->ContainsItem(&buy));
    EXPECT_EQ(dynamic_cast<ParkStates::HorseParkReadyToPurchaseState*>(venue.CurrentState())->Price(), 300);

    const int ticks = PayOff(buy, [&] { return venue.Model->IsPurchased; });
    // The figures fit an eighth of what is left, rounded down, on each tick: 300 gives 37, 263
    // gives 32, 231 gives 28. Near the end 10 and 9 give 1 each, and the last 8 are paid in one
    // go, which makes 32 ticks.
    EXPECT_EQ(ticks, 32) << "37, 32, 28, ... 1, 1, 8";
    EXPECT_TRUE(IsIn<ParkStates::HorseParkPurchasedState>(venue));
    EXPECT_EQ(manager->Model->Cash(), 700);
    EXPECT_FALSE(manager->ContainsItem(&buy));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Key("isPurchasedWord" + venue.Model->ID), 0), 1);
    // The key for the price left is gone once the purchase itself is saved.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Key("UnlockResidue2" + venue.Model->ID)));
    EXPECT_EQ(starsFlown, std::vector<int>{2}) << "the reward flies in from the player";
    EXPECT_EQ(entitiesBought, std::vector<EntityType>{EntityType::HorsePark});
    EXPECT_TRUE(parkView->MeshesHolder->activeSelf());
    EXPECT_FALSE(parkView->HudView->gameObject().activeSelf());
}

TEST_F(VenueStatesTest, AStallIsPaidOffAnnouncesTheStarsAndReportsItsPriceToTheMoneyBoxWhileOffered) {
    BuyArea(ParkArea, false);
    SetStars(16);
    HorseMewsController& stall = BuildStall(1);
    ASSERT_TRUE(IsIn<StallStates::HorseMewsReadyToPurchaseState>(stall));
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.InputFloodNums(0);
    const int before = hub.FloodMax();
    // The price is put 50 above the current maximum, whatever that is, so the maximum can reach
    // this value only if the offered stall reported its price.
    stall.Model->PricePurchase = before + 50;
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_InputFloodNums, std::string());
    EXPECT_EQ(hub.FloodMax(), before + 50);
    // The table price is put back, so that the payment below starts from 100.
    stall.Model->PricePurchase = 100;

    // Part paid, then the level restarts: the price left is kept exactly.
    manager->Model->SetCash(30);
    // The condition is never true, so all 20 ticks run and go on after the cash is spent. The
    // price must fall by the 30 actually paid, from 100 to 70, and no further.
    PayOff(*stall.ItemBuyUpdate(), [] { return false; }, 20);
    EXPECT_EQ(manager->Model->Cash(), 0);
    EXPECT_EQ(stall.Model->PricePurchase, 70);
    // Destroys the first controller before a second is built for the same stall, so stall must not
    // be used from here on. The new one can know the 70 only from what was saved.
    stalls.clear();
    HorseMewsController& again = BuildStall(1);
    ASSERT_TRUE(IsIn<StallStates::HorseMewsReadyToPurchaseState>(again));
    EXPECT_EQ(again.Model->PricePurchase, 70);
    EXPECT_EQ(dynamic_cast<StallStates::HorseMewsReadyToPurchaseState*>(again.CurrentState())->Price(), 70);

    manager->Model->SetCash(1000);
    // Drops whatever was announced earlier, so the check below sees only what the purchase itself
    // announces.
    starsAnnounced.clear();
    PayOff(*again.ItemBuyUpdate(), [&] { return again.Model->IsPurchased; });
    EXPECT_TRUE(IsIn<StallStates::HorseMewsAvailableState>(again));
    // Unlike the park, whose 2 stars fly in, the stall announces the unchanged total of 16, and
    // does so once.
    EXPECT_EQ(starsAnnounced, std::vector<int>{16}) << "the stars announced, none flown";
    EXPECT_TRUE(starsFlown.empty());
}

TEST_F(VenueStatesTest, AFreeStallIsBoughtAsSoonAsItIsOffered) {
    BuyArea(ParkArea, false);
    SetStars(16);
    // Stall 2 has a price of 0, so it passes through to bought while it is being built, without a
    // tick on its pad.
    HorseMewsController& stall = BuildStall(2);
    EXPECT_TRUE(IsIn<StallStates::HorseMewsAvailableState>(stall));
    EXPECT_TRUE(stall.Model->IsPurchased);
    EXPECT_EQ(manager->Model->Cash(), 1000);
}

} // namespace
} // namespace Game::Testing
