// What the places do with a broken scene, corrupt saved values or changed tables: one case per
// decision, each on an authored hotel as the play state builds it.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "characters/guests/UnitWalkToRemoveState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "places/area/AreaController.h"
#include "places/area/AreaView.h"
#include "characters/goods/InventoryController.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "places/bar/BarController.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenHiddenState.h"
#include "places/canteen/CanteenPurchaseState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/canteen/CanteenView.h"
#include "places/common/ItemRepastController.h"
#include "places/bar/BarHiddenState.h"
#include "places/bar/BarInitializeState.h"
#include "places/bar/BarPurchasedState.h"
#include "places/common/LineController.h"
#include "places/common/WaiterController.h"
#include "characters/guests/UnitWalkState.h"
#include "places/common/ItemParkingController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/PaymentStep.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorNoHotelSceneState.h"
#include "places/elevator/ElevatorReadyToPurchaseState.h"
#include "places/elevator/ElevatorView.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingLineCollider.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingView.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletHiddenState.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletView.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityView.h"
#include "characters/guests/UnitIdleState.h"
#include "characters/guests/UnitInBonfirePlaceState.h"
#include "characters/guests/UnitWalkToSpecialPlaceState.h"
#include "characters/guests/UnitWalkToSpecialState.h"
#include "data/tables/progression/TaskType.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceUsedState.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/bonfire/BonfireView.h"
#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsUsedState.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Engine::LogLevel;

// Runs a table of damaged scenes, odd saved values and altered tables against the authored hotels.
// A case arranges its damage on a running level, the level is started again from what was saved,
// and the case then checks the rebuilt places and the log. Scene damage goes through the
// beforeModules hook, because it must reach the views before the controllers are built from them.
// The fixture's helpers write save keys, place guests in queues and at tables, and buy areas. The
// class is declared ahead of its definition because the case signatures name it.
class PlaceFaultsTest;

struct FaultCase {
    const char* name;
    // The hotel number handed to Play. It must match the ids that the case's arrange step writes,
    // since those carry the hotel number too.
    int hotel;
    // Saved values and scene changes made before the level starts.
    std::function<void(PlaceFaultsTest&)> arrange;
    // Runs after the restart. The capture it receives was opened just before that restart and
    // stays in scope during the check, so messages from building the level and from frames run
    // here can both be looked up.
    std::function<void(PlaceFaultsTest&, const Engine::LogCapture&)> check;
};

// GoogleTest prints a parameter through this operator when a test fails. Without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

// The cases are lambdas at namespace scope, not members, so they can reach only what is public
// here. The using-declarations below bring the inherited members within their reach; a new case
// that needs another one has to add it to the list.
class PlaceFaultsTest : public HotelPlacesFixture, public ::testing::WithParamInterface<FaultCase> {
public:
    // What the cases reach of the level.
    using HotelPlacesFixture::beforeModules;
    using HotelPlacesFixture::levelView;
    using HotelPlacesFixture::MakePlayer;
    using HotelPlacesFixture::manager;
    using HotelPlacesFixture::RunFrames;
    using HotelPlacesFixture::RunUntil;
    using HotelPlacesFixture::storeroom;
    using HotelPlacesFixture::worker;
    using GameManagerFixture::SetClock;

    // Counts matching errors instead of just finding one, so a case can prove that a fault was
    // reported once and not again for every horse or frame.
    int ErrorsWith(const Engine::LogCapture& log, std::string_view fragment) const {
        return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const auto& entry) {
            return entry.level == LogLevel::Error && entry.message.find(fragment) != std::string::npos;
        }));
    }
    // Searches by the configured number, not by position in the list, since the list is shorter
    // when a view was not built. The number must belong to a built toilet: the search result is
    // dereferenced straight away, first the iterator and then the pointer it holds.
    Level::ToiletController& Toilet(int number) const {
        return **std::find_if(manager->Toilets.begin(), manager->Toilets.end(),
                              [number](Level::ToiletController* toilet) { return toilet->Config->Number == number; });
    }
    using HotelPlacesFixture::EndLevel;
    using HotelPlacesFixture::MakeGuest;
    using HotelPlacesFixture::Saved;
    using GameManagerFixture::account;
    // Writes the preference directly under the account's prefix, past the model, so a case can
    // store values that normal play would not produce, such as a cabin count of -2.
    void SaveInt(const std::string& key, int value) { Engine::PlayerPrefs::SetInt(account + "_" + key, value); }
    // The second part of the id is fixed at 1, the same value the cases pass to SavePurchased, so
    // ids made here and keys saved there name the same place.
    static std::string Id(int hotel, EntityType type, int number) {
        return Utilities::MathUtil::GenerateEntityID(hotel, 1, type, number);
    }
    // Marks an area bought in play, as its purchase does.
    void BuyArea(int number) {
        Level::AreaController* area = manager->FindArea(number);
        // A failed assertion returns from this helper only; the calling case carries on and fails
        // at its own checks.
        ASSERT_NE(area, nullptr);
        // The flag is set before the event goes out, so a listener that reads the area finds it
        // already bought. No cash is touched here, which lets a case compare the purse before and
        // after.
        area->Model->IsPurchased = true;
        manager->FireAreaPurchased(area);
    }
    // Takes the first view of the kind below the level view, so the scene must hold at least one.
    // For kinds with several views, such as toilets, the first one found is the one a case
    // damages.
    template <class View> Engine::Ref<View> SceneView() const {
        return levelView->gameObject().GetComponentsInChildren<View>().front();
    }
    // Raises the request directly, so a parking case does not have to play a guest through
    // check-in to get a horse.
    static void AskForHorse() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_CreateHorse, std::string());
    }
    // A guest of the bar's queue at the place `index`, there already (the bartender is hired).
    Level::UnitController& BarGuestAt(int index) {
        Level::BarController& bar = *manager->Bar;
        manager->Waiter->Model->IsPurchased = true;
        // The binding is a reference into the line's own table, so the assignment to occupant
        // below registers the guest in the queue. A copy would leave the place looking empty. The
        // index counts from 0: index 2 is the third place.
        auto& [place, occupant] = bar.Line->PlaceUnitMap[static_cast<size_t>(index)];
        Level::UnitController& guest = MakeGuest(place->position());
        occupant = &guest;
        guest.IsGotoBar = true;
        // The guest walks to the spot it already stands on, so the queue gets an ordinary arrival
        // without a long walk. Its place in the line and IsGotoBar are set beforehand, so both
        // hold when the walk begins.
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(place->position()));
        return guest;
    }
    // A place with no current state gives false as well, because a dynamic_cast of a null pointer
    // is null. A state derived from State counts as a match.
    template <class State, class Place> static bool IsIn(const Place& place) {
        return dynamic_cast<State*>(place.CurrentState()) != nullptr;
    }
    // Hotel 2's canteen bought with every area; its tables stand.
    void ArrangeBoughtCanteen() {
        for (int area = 1; area <= 3; ++area) SavePurchased(2, 1, EntityType::Area, area);
        SavePurchased(2, 1, EntityType::Canteen, 1);
    }
    // A guest seated at the first table with one dish of each kind ordered, both served.
    Level::CanteenRepastController& ServeAtFirstTable() {
        Level::CanteenRepastController& table = *manager->CanteenRepasts.front();
        Level::UnitController& guest = MakeGuest(table.View->CustomerPosition->position());
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToCanteenRepastState>(&table));
        // An EXPECT and not an ASSERT, since the ASSERT macros return without a value and this
        // helper returns a reference. The order and the dishes below depend on the guest being
        // seated, so the wait comes first.
        EXPECT_TRUE(RunUntil(200, [&] { return table.Unit == &guest; }));
        // Set after seating, so the order is one of each dish whatever the table held before. The
        // two dishes fired below then complete it exactly.
        table.Item->Canteen1Count = 1;
        table.Item->Canteen2Count = 1;
        for (auto dish : {Config::InventoryType::Canteen1, Config::InventoryType::Canteen2}) {
            // The good lives on the stack for one pass of the loop, so whoever handles the call
            // may use the pointer only until FireRepastType returns.
            Level::InventoryController good;
            good.Type = dish;
            table.Item->FireRepastType(&good);
        }
        return table;
    }
    // A venue of hotel 2 or 3 bought with its area, holding `stock` visits.
    void ArrangeBoughtVenue(int hotel, int stock) {
        // Hotel 2 gets the horse park and any other number the bonfire, so 2 and 3 are the values
        // to pass. Both venues are bought together with area 2.
        const EntityType kind = hotel == 2 ? EntityType::HorsePark : EntityType::Bonfire;
        SavePurchased(hotel, 1, EntityType::Area, 2);
        SavePurchased(hotel, 1, kind, 1);
        // The stock is written unchecked, so a case can pass a value out of range: 99 lies above
        // the park's capacity of 24, and -5 lies below empty.
        SaveInt("VisitsCount" + Id(hotel, kind, 1), stock);
    }
    // A guest standing idle at a place of a queue.
    Level::UnitController& IdleGuestAt(Level::LineController& line, int index) {
        // As at the bar, the reference writes the guest into the line itself. Here the guest is
        // put straight into the idle state, with no walk to finish, so it is ready to be sent on
        // as soon as the queue is checked.
        auto& [place, occupant] = line.PlaceUnitMap[static_cast<size_t>(index)];
        Level::UnitController& guest = MakeGuest(place->position());
        occupant = &guest;
        guest.SwitchToState(std::make_unique<Level::Unit::UnitIdleState>());
        return guest;
    }
    // Hotel 1's parking bought with its area; its line trigger has started.
    void ArrangeBoughtParking() {
        SavePurchased(1, 1, EntityType::Area, 2);
        SavePurchased(1, 1, EntityType::Stable, 1);
    }
};

// Each entry gives the name, the hotel, the arrange step and the check. The beforeModules lambdas
// capture the fixture by reference and run later, during the restart; that holds because the
// fixture outlives the whole test body. The table must stand above the instantiation at the end,
// which reads it.
const FaultCase kCases[] = {
    {"TheLastHotelsElevatorLeadsNowhereAndStaysHidden", 3, nullptr,
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         Level::ElevatorController& elevator = *t.manager->Elevator;
         // The next hotel is the current one plus one: 3 gives 4, for which there is no scene. The
         // elevator must settle in its own state for that and log a warning.
         EXPECT_EQ(elevator.Model->NextHotel, 4);
         EXPECT_NE(dynamic_cast<Level::Elevator::ElevatorState::ElevatorNoHotelSceneState*>(elevator.CurrentState()),
                   nullptr);
         EXPECT_TRUE(log.Contains(LogLevel::Warning, "Warning. Hotel Scene Index 4 not found in Build Settings"));
     }},
    {"TheElevatorToAConfiguredHotelIsSold", 2,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(2, 1, EntityType::Area, 3);
         t.manager->Model->SaveLvl(4);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         EXPECT_NE(dynamic_cast<Level::Elevator::ElevatorState::ElevatorReadyToPurchaseState*>(
                       t.manager->Elevator->CurrentState()),
                   nullptr);
         EXPECT_FALSE(log.Contains(LogLevel::Warning, "not found in Build Settings"));
     }},
    {"AToiletSavedBoughtInAnUnboughtAreaWaitsAndIsNeverSoldAgain", 1,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(1, 1, EntityType::WC, 3); // toilet 3 stands in area 3
         // A star count this high keeps missing progress from being the reason the toilet is
         // hidden, so the check isolates the unbought area.
         t.manager->Model->SaveStar(99);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::ToiletController& toilet = t.Toilet(3);
         EXPECT_NE(dynamic_cast<Level::Toilet::ToiletState::ToiletHiddenState*>(toilet.CurrentState()), nullptr);
         EXPECT_FALSE(t.manager->ContainsItem(toilet.ItemBuyUpdate()));
         // The purse is read just before the area is bought and compared afterwards. The toilet
         // must open from its saved purchase alone, without charging its price a second time.
         const int purse = t.manager->Model->Cash();
         t.BuyArea(3);
         EXPECT_NE(dynamic_cast<Level::Toilet::ToiletState::ToiletPurchasedState*>(toilet.CurrentState()), nullptr);
         EXPECT_EQ(t.manager->Model->Cash(), purse) << "nothing paid";
     }},
    {"AParkingSavedBoughtInAnUnboughtAreaWaitsAndIsNeverSoldAgain", 1,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(1, 1, EntityType::Stable, 1);
         t.manager->Model->SaveStar(99);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::ParkingController& parking = *t.manager->Parking;
         EXPECT_FALSE(t.manager->ContainsItem(parking.ItemBuyUpdate())) << "not offered";
         t.BuyArea(2);
         EXPECT_NE(dynamic_cast<Level::Parking::ParkingStates::ParkingPurchasedState*>(parking.CurrentState()),
                   nullptr);
     }},
    {"AToiletViewWithoutItsRowIsNotBuilt", 1,
     [](PlaceFaultsTest& t) {
         // The hook runs during the restart, once the scene exists and before the controllers are
         // built. Changing the view after that point would come too late to affect which row is
         // looked up.
         t.beforeModules = [&t] { t.SceneView<Level::ToiletView>()->Number = 99; };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         // One toilet is dropped and the other three are still built: a missing row costs that
         // view alone, not the rest of the level.
         EXPECT_EQ(t.manager->Toilets.size(), 3u);
         EXPECT_TRUE(log.Contains(LogLevel::Error, "no l_RestConfig row for toilet 99"));
     }},
    // Hotel 1 has no bar row: a view of that kind finds no row, whatever place it is.
    {"AParkingViewWithoutItsRowIsNotBuilt", 1,
     [](PlaceFaultsTest& t) {
         t.beforeModules = [&t] { t.SceneView<Level::ParkingView>()->Type = EntityType::Bar; };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         // The pointer stays null when the place is not built, so code that uses the level's
         // parking has to allow for a hotel without one. The elevator and storeroom cases below
         // expect the same of their pointers.
         EXPECT_EQ(t.manager->Parking, nullptr);
         EXPECT_TRUE(log.Contains(LogLevel::Error, "not built: no l_SpecialConfig row for its kind in hotel 1"));
     }},
    {"AnElevatorViewWithoutItsRowIsNotBuilt", 1,
     [](PlaceFaultsTest& t) {
         t.beforeModules = [&t] { t.SceneView<Level::ElevatorView>()->Type = EntityType::Bar; };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         EXPECT_EQ(t.manager->Elevator, nullptr);
         EXPECT_TRUE(log.Contains(LogLevel::Error, "not built: no l_SpecialConfig row for its kind in hotel 1"));
     }},
    {"AStoreroomViewWithoutItsRowIsNotBuilt", 1,
     [](PlaceFaultsTest& t) {
         t.beforeModules = [&t] { t.SceneView<Level::UtilityView>()->Type = EntityType::Bar; };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         EXPECT_EQ(t.manager->Utility, nullptr);
         EXPECT_TRUE(log.Contains(LogLevel::Error, "not built: no l_SpecialConfig row for its kind in hotel 1"));
     }},
    {"AToiletWhoseAreaIsMissingStaysHidden", 1,
     [](PlaceFaultsTest& t) {
         t.manager->Model->SaveStar(99);
         // Area 3 (toilet 3's) renumbered: no row, not built, so toilet 3 names no area.
         t.beforeModules = [&t] {
             for (const auto& area : t.levelView->gameObject().GetComponentsInChildren<Level::AreaView>())
                 if (area->Area == 3) area->Area = 33;
         };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         EXPECT_NE(dynamic_cast<Level::Toilet::ToiletState::ToiletHiddenState*>(t.Toilet(3).CurrentState()), nullptr);
         // The text begins with Error, but the entry is logged at warning level, so a search among
         // the errors would miss it.
         EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error. Area 3 not found"));
     }},
    {"SavedCabinCountsAreClampedAndAWildResidueIsIgnored", 1,
     [](PlaceFaultsTest& t) {
         const std::string toilet = PlaceFaultsTest::Id(1, EntityType::WC, 1);
         t.SaveInt("VisitsCount" + toilet + "_0", 7);
         t.SaveInt("VisitsCount" + toilet + "_1", -2);
         t.SaveInt("UnlockResidue1" + toilet, 9999);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         Level::ToiletController& toilet = t.Toilet(1);
         // Three visits use a cabin up. The saved 7 is cut to 3, so cabin 0 is out of use; the
         // saved -2 is raised to 0, so cabin 1 is ready. Cabin 2 has no saved count and starts at
         // 3, dry until it is restocked.
         EXPECT_EQ(toilet.CabinesMap[0].first->VisitsCount, 3);
         EXPECT_FALSE(toilet.CabinesMap[0].second);
         EXPECT_EQ(toilet.CabinesMap[1].first->VisitsCount, 0);
         EXPECT_TRUE(toilet.CabinesMap[1].second);
         EXPECT_EQ(toilet.CabinesMap[2].first->VisitsCount, 3) << "never restocked: dry";
         // The saved remainder of 9999 is more than the toilet costs, so it is dropped and the
         // full 150 from the table is owed. A remainder can lower the price still to pay but must
         // not raise it.
         EXPECT_EQ(toilet.Model->PricePurchase, 150) << "the table price";
         EXPECT_TRUE(log.Contains(LogLevel::Warning, "clamped"));
     }},
    {"TheDropThrottleIgnoresAWallClockSetBack", 1,
     [](PlaceFaultsTest& t) { t.SavePurchased(1, 1, EntityType::WC, 1); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         int drops = 0;
         // The address of drops serves as the subscription's key, and the same key is given again
         // when the handler is removed.
         t.manager->ON_PLAYER_TRY_DROP_INVENTORY += {&drops, [&drops](Level::ItemController*) { ++drops; }};
         t.MakePlayer(t.Toilet(1).CabinesMap[0].first->Transform()->position());
         // At 60 frames a second, drops half a second apart fall on frames 0, 30 and 60, so 62
         // frames hold three and end well before a fourth. The clock jumps at frame 20, between
         // the first and second; a throttle that followed the wall clock would stop at one.
         for (int frame = 0; frame < 62; ++frame) {
             if (frame == 20) t.SetClock(2001, 1, 1, 0, 0); // the device clock jumps back years
             Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Player_ON_IDLE, true);
             t.RunFrames(1);
         }
         EXPECT_EQ(drops, 3) << "at 0, 0.5 and 1 s";
         // The handler holds a reference to a local variable, so it must go before the check
         // returns. The empty lambda only fills the pair: a lambda cannot be compared with the one
         // added, so the key does the matching.
         t.manager->ON_PLAYER_TRY_DROP_INVENTORY -= {&drops, [](Level::ItemController*) {}};
     }},
    {"ARemovedHorseLeavesTheLevelsListsAndIsFreed", 1,
     [](PlaceFaultsTest& t) { t.ArrangeBoughtParking(); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         // One frame lets the parking's line trigger start before the horse is asked for.
         t.RunFrames(1);
         PlaceFaultsTest::AskForHorse();
         Level::ParkingController& parking = *t.manager->Parking;
         auto* line = t.SceneView<Level::ParkingView>()->gameObject().GetComponentsInChildren<Level::ParkingLineCollider>().front().Get();
         ASSERT_EQ(line->HorsesInPlay(), 1);
         ASSERT_TRUE(t.RunUntil(1200, [&] { return t.manager->ContainsItem(parking.Item()); }));
         t.worker->Work(*parking.Item());
         // The trigger's own count has to reach 0 before the level's customer list is checked,
         // since the horse must first walk out after being served.
         ASSERT_TRUE(t.RunUntil(1500, [&] { return line->HorsesInPlay() == 0; }));
         EXPECT_TRUE(t.manager->ParkingCustomers.empty());
         EXPECT_EQ(parking.Model->Cash, 10);
     }},
    {"ABarrierOfThreePiecesIsReportedOnceAndHorsesPassWithoutIt", 1,
     [](PlaceFaultsTest& t) {
         t.ArrangeBoughtParking();
         t.beforeModules = [&t] {
             auto view = t.SceneView<Level::ParkingView>();
             // The first piece is added a second time, which makes three pieces from the two
             // authored ones without creating a new object.
             view->Barrier.push_back(view->Barrier.front());
         };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         t.RunFrames(1);
         Level::ParkingController& parking = *t.manager->Parking;
         // Two horses are needed to show that the report is not repeated. Each pays 10, so the
         // till must read 10 and then 20, which also proves that both got past the faulty barrier.
         for (int horse = 1; horse <= 2; ++horse) {
             PlaceFaultsTest::AskForHorse();
             ASSERT_TRUE(t.RunUntil(1500, [&] { return t.manager->ContainsItem(parking.Item()); }));
             t.worker->Work(*parking.Item());
             ASSERT_TRUE(t.RunUntil(300, [&] { return parking.Model->Cash == 10 * horse; }));
         }
         EXPECT_EQ(t.ErrorsWith(log, "its barrier has 3 pieces"), 1);
     }},
    {"TwoShelvesOfOneGoodKeepTheFirst", 1,
     [](PlaceFaultsTest& t) {
         t.beforeModules = [&t] {
             auto view = t.SceneView<Level::UtilityView>();
             auto extra = Engine::GameObject::Create("SecondBooze");
             auto shelf = extra->AddComponent<Level::ItemUtilityView>();
             shelf->_inventory = Config::InventoryType::Booze;
             // The extra shelf goes in at the back, so the authored shelf is met first and has to
             // be the one that is kept.
             view->_items.push_back(shelf);
         };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         const auto& shelves = t.storeroom->ItemsMap;
         const auto booze = [](const auto& entry) { return entry.first == Config::InventoryType::Booze; };
         ASSERT_EQ(std::count_if(shelves.begin(), shelves.end(), booze), 1);
         EXPECT_EQ(std::find_if(shelves.begin(), shelves.end(), booze)->second,
                   t.SceneView<Level::UtilityView>()->_items.front().Get());
         EXPECT_TRUE(log.Contains(LogLevel::Error, "a second shelf of good"));
     }},
    {"ABarSavedBoughtInAnUnboughtAreaWaitsAndIsNeverSoldAgain", 2,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(2, 1, EntityType::Bar, 1);
         t.manager->Model->SaveStar(99);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         // Area 1 is free and bought as the level starts: the bar starts again as if it were not.
         Level::BarController& bar = *t.manager->Bar;
         t.manager->FindArea(1)->Model->IsPurchased = false;
         // Entering the initial state again makes the bar choose its state anew, now with its area
         // unbought. The choice is made within the call, so the next line can check it without
         // running a frame.
         bar.SwitchToState(std::make_unique<Level::Bar::BarStates::BarInitializeState>());
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Bar::BarStates::BarHiddenState>(bar)) << "not offered again";
         // A progress change is what could put a hidden place on sale, so it is fired with a high
         // star count to show that a bar already paid for stays hidden.
         t.manager->FireProgressChanged(99);
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Bar::BarStates::BarHiddenState>(bar));
         t.BuyArea(1);
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Bar::BarStates::BarPurchasedState>(bar));
         EXPECT_FALSE(t.manager->ContainsItem(bar.ItemBuyUpdate()));
     }},
    {"ABarGuestServedFromTheThirdPlaceFreesItsPlace", 2,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(2, 1, EntityType::Area, 1);
         t.SavePurchased(2, 1, EntityType::Bar, 1);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         // Places 0 and 1 stay empty, so the guest served is not at the head of the line. Freeing
         // the head by habit would leave this guest registered at index 2 and the one behind it
         // stuck at index 3.
         Level::UnitController& third = t.BarGuestAt(2);
         Level::UnitController& fourth = t.BarGuestAt(3);
         ASSERT_TRUE(t.RunUntil(400, [&] { return t.manager->Bar->Model->Cash > 0; }));
         const Level::LineController& line = *t.manager->Bar->Line;
         EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(third.CurrentState()), nullptr);
         EXPECT_EQ(line.GetCustomer(2), &fourth) << "the guest behind moved up into the freed place";
         EXPECT_EQ(line.GetCustomer(3), nullptr);
     }},
    {"ACanteenSavedBoughtInAnUnboughtAreaWaitsAndIsNeverSoldAgain", 2,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(2, 1, EntityType::Canteen, 1);
         t.manager->Model->SaveStar(99);
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::CanteenController& canteen = *t.manager->Canteen;
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Canteen::CanteenStates::CanteenHiddenState>(canteen));
         EXPECT_TRUE(t.manager->CanteenRepasts.empty());
         t.manager->FireProgressChanged(99);
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Canteen::CanteenStates::CanteenHiddenState>(canteen))
             << "not offered again";
         t.BuyArea(3);
         EXPECT_TRUE(PlaceFaultsTest::IsIn<Level::Canteen::CanteenStates::CanteenPurchaseState>(canteen));
         // The tables are created with the purchase: the list was empty while the canteen was
         // hidden and holds all eight once area 3 is bought.
         EXPECT_EQ(t.manager->CanteenRepasts.size(), 8u) << "its tables come with it";
     }},
    {"AMealCutByTheEndOfTheLevelCompletesNothingLate", 2,
     [](PlaceFaultsTest& t) { t.ArrangeBoughtCanteen(); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         int ended = 0;
         Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_CanteenEnd, &ended,
                                                  [&ended](const std::any&) { ++ended; });
         // The id is copied into a string of its own because the table belongs to the level, which
         // is ended before the id is used.
         const std::string id = t.ServeAtFirstTable().Model->ID;
         t.RunFrames(60);
         t.EndLevel();
         // These frames run after the level has ended, giving a leftover timer the chance to fire.
         // A late completion would show up as an end event or as saved cash.
         t.RunFrames(300);
         Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_CanteenEnd, &ended);
         EXPECT_EQ(ended, 0);
         // The default of -1 comes back only if the key was never written, so this also catches a
         // late save of 0.
         EXPECT_EQ(Engine::PlayerPrefs::GetInt(t.account + "_Cash" + id, -1), -1);
     }},
    {"ASecondCanteenShelfOfAGoodIsLoggedAndLeftOut", 2,
     [](PlaceFaultsTest& t) {
         t.ArrangeBoughtCanteen();
         t.beforeModules = [&t] {
             auto view = t.SceneView<Level::CanteenView>();
             auto shelf = Engine::GameObject::Create("SecondShelf")->AddComponent<Level::ItemUtilityView>();
             shelf->_inventory = Config::InventoryType::Canteen1;
             view->Items.push_back(shelf);
         };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         const auto& shelves = t.manager->Canteen->ItemsMap;
         // With the added shelf counted there would be four, so three means that the duplicate was
         // left out and no authored shelf was lost.
         ASSERT_EQ(shelves.size(), 3u);
         EXPECT_EQ(shelves.front().second, t.SceneView<Level::CanteenView>()->Items.front().Get());
         EXPECT_TRUE(log.Contains(LogLevel::Error, "a second shelf of good Canteen1"));
     }},
    {"ABarFeeOf10WithAQuarterTipEarns12", 2,
     [](PlaceFaultsTest& t) {
         t.SavePurchased(2, 1, EntityType::Bar, 1);
         t.manager->Model->PersonPowerAndPifuStorage().addition_Tip = 0.25f;
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         t.manager->Bar->Model->BarFee = 10;
         t.BarGuestAt(0);
         ASSERT_TRUE(t.RunUntil(400, [&] { return t.manager->Bar->Model->Cash > 0; }));
         // The fee of 10 with a quarter on top is 12.5, and the fraction is cut off, which leaves
         // 12.
         EXPECT_EQ(t.manager->Bar->Model->Cash, 12);
     }},
    {"ATableFeeOf15WithAQuarterTipEarns18", 2,
     [](PlaceFaultsTest& t) {
         t.ArrangeBoughtCanteen();
         t.manager->Model->PersonPowerAndPifuStorage().addition_Tip = 0.25f;
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         // The fee is set on the rebuilt table before the guest is served, so the payment is
         // worked out from 15 and not from the table's configured fee.
         t.manager->CanteenRepasts.front()->Model->RepastFee = 15;
         Level::CanteenRepastController& table = t.ServeAtFirstTable();
         ASSERT_TRUE(t.RunUntil(400, [&] { return table.Model->Cash > 0; }));
         // The sum is 15 plus 3.75, or 18.75. Cutting the fraction gives 18 where rounding to the
         // nearest would give 19, so this case tells the two apart.
         EXPECT_EQ(table.Model->Cash, 18);
     }},
    {"AVenueStockSavedAboveItsCapacityReadsFull", 2, [](PlaceFaultsTest& t) { t.ArrangeBoughtVenue(2, 99); },
     [](PlaceFaultsTest& t, const Engine::LogCapture& log) {
         const Level::HorseParkController& park = *t.manager->HorsePark;
         EXPECT_EQ(park.Item->VisitsCount, 24);
         // The corrected stock is written back to the save as well, so the value of 99 does not
         // return at the next start.
         EXPECT_EQ(t.Saved("VisitsCount" + park.Model->ID), 24);
         EXPECT_FALSE(t.manager->ContainsItem(park.Item)) << "a full stock asks for nothing";
         EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved stock 99"));
     }},
    {"ANegativeSavedWoodStockReadsEmpty", 3, [](PlaceFaultsTest& t) { t.ArrangeBoughtVenue(3, -5); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         const Level::BonfireController& yard = *t.manager->Bonfire;
         EXPECT_EQ(yard.Item->VisitsCount, 0);
         EXPECT_TRUE(t.manager->ContainsItem(yard.Item)) << "an empty stock asks for wood";
         EXPECT_TRUE(yard.Item->View->Holder()->activeSelf());
     }},
    {"AStallPadFinishedWithTimeLeftIsOfferedAgainUntilTheHorseIsFed", 2,
     [](PlaceFaultsTest& t) { t.ArrangeBoughtVenue(2, 0); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         namespace StallStates = Level::Horse::HorseMewsStates;
         Level::HorseMewsController& stall = *t.manager->HorsesMews.front();
         stall.SwitchToState(std::make_unique<StallStates::HorseMewsUsedState>());
         Level::ItemHorseMewsController& pad = *stall.Item;
         // A worker took the pad, fed part of the time and was sent elsewhere.
         t.manager->RemoveItem(&pad);
         // Half a second of feeding is left when the finish signal arrives. The stall must take
         // that as an interruption, stay in use and offer its pad again, instead of releasing a
         // horse that is not fed.
         pad.Model().Duration = 0.5f;
         pad.FireItemFinished();
         EXPECT_TRUE(PlaceFaultsTest::IsIn<StallStates::HorseMewsUsedState>(stall));
         EXPECT_TRUE(t.manager->ContainsItem(&pad)) << "offered again";
         t.worker->Work(pad);
         ASSERT_TRUE(t.RunUntil(120, [&] { return PlaceFaultsTest::IsIn<StallStates::HorseMewsAvailableState>(stall); }));
         EXPECT_TRUE(stall.IsAvailable);
     }},
    {"AUsedSeatOfThreePointsIsMarkedFull", 3,
     [](PlaceFaultsTest& t) {
         t.ArrangeBoughtVenue(3, 16);
         t.beforeModules = [&t] {
             auto seat = t.SceneView<Level::BonfireView>()->BonfirePlaceViews.front();
             // Points are numbered from 0, so Point_2 is the third, and the seat's capacity
             // follows from the number of points: two authored and one added give 3.
             auto extra = Engine::GameObject::Create("Point_2");
             extra->transform().SetParent(&seat->transform());
             seat->CustomerPositions.emplace_back(&extra->transform());
         };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::BonfirePlaceController& seat = *t.manager->BonfirePlaces.front();
         ASSERT_EQ(seat.Item->UnitCountMax, 3);
         Level::UnitController& guest = t.MakeGuest(seat.View->CustomerPositions.front()->position());
         // The guest is placed by hand instead of being sent to the seat, so the count that goes
         // with its arrival is set by hand too.
         seat.Item->UnitCount = 1;
         seat.AddUnit(&guest, 0);
         guest.SwitchToState(std::make_unique<Level::Unit::UnitInBonfirePlaceState>(&seat));
         // Alone with room left, it leaves after its single stay.
         ASSERT_TRUE(t.RunUntil(60 * 8, [&] {
             return PlaceFaultsTest::IsIn<Level::BonfirePlace::BonfirePlaceStates::BonfirePlaceUsedState>(seat);
         }));
         // One guest sat here, yet the count reads 3: a used seat is filled to its capacity,
         // whatever that is. A fixed count of 2 would leave a seat of three points looking free
         // before it is cleared.
         EXPECT_EQ(seat.Item->UnitCount, 3);
         EXPECT_NE(t.manager->FindAvailableBonfirePlace(), &seat) << "no guest is seated before it is cleared";
     }},
    {"AGuestTheSeatDoesNotKnowWalksToAPointTheSeatHas", 3,
     [](PlaceFaultsTest& t) {
         t.ArrangeBoughtVenue(3, 16);
         t.beforeModules = [&t] { t.SceneView<Level::BonfireView>()->BonfirePlaceViews.front()->CustomerPositions.resize(1); };
     },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::BonfirePlaceController& seat = *t.manager->BonfirePlaces.front();
         Level::UnitController& guest = t.MakeGuest(seat.View->transform().position());
         // The guest was not given to the seat with AddUnit, so the seat has no point on record
         // for it. The seat is also cut down to one point, so the fallback must pick index 0 to
         // stay in range.
         guest.SwitchToState(
             std::make_unique<Level::Unit::UnitWalkToSpecialPlaceState<Level::BonfirePlaceController>>(&seat, nullptr));
         const auto* walk = dynamic_cast<const Level::Unit::UnitWalkState*>(guest.CurrentState());
         ASSERT_NE(walk, nullptr);
         EXPECT_EQ(walk->Destination(), seat.View->CustomerPositions.front()->position());
     }},
    {"ASupplyIsCountedOnceWhoeverDelivers", 2, [](PlaceFaultsTest& t) { t.ArrangeBoughtVenue(2, 0); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         auto& tasks = t.manager->Model->ToDayTaskStorage().dayTaskData;
         tasks.resize(1);
         tasks[0].Id = 1;
         tasks[0].TaskCode = Config::TaskType::SupplySaddle;
         // The target lies above the two deliveries made below, so the task is still open when the
         // second one is counted.
         tasks[0].TaskTargetCount = 10;
         Level::ItemHorseParkSaddleController& pad = *t.manager->HorsePark->Item;
         // The pad is finished once as the player's delivery and once as a worker's. Each adds 8
         // visits, taking the stock from 0 to 16, and each counts as one supply, so the task reads
         // 2. Counting the player's twice would give 3.
         for (const bool byPlayer : {true, false}) {
             t.manager->RemoveItem(&pad);
             pad.IsPlayerDelivered = byPlayer;
             pad.FireItemFinished();
         }
         EXPECT_EQ(pad.VisitsCount, 16);
         EXPECT_EQ(tasks[0].CurrentCount, 2);
     }},
    {"AParkGuestSentFromTheThirdPlaceFreesItsPlace", 2, [](PlaceFaultsTest& t) { t.ArrangeBoughtVenue(2, 8); },
     [](PlaceFaultsTest& t, const Engine::LogCapture&) {
         Level::HorseParkController& park = *t.manager->HorsePark;
         Level::UnitController& third = t.IdleGuestAt(*park.Line, 2);
         Level::UnitController& fourth = t.IdleGuestAt(*park.Line, 3);
         // The queue is checked once by direct call. The stock of 8 lets a guest go, and places 0
         // and 1 are empty, so the guest at index 2 is the one sent and its own place must be
         // freed.
         park.CheckIfCustomerCanProceedPool();
         EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToSpecialState*>(third.CurrentState()), nullptr);
         EXPECT_EQ(park.Line->GetCustomer(2), &fourth) << "the guest behind moved up into the freed place";
         EXPECT_EQ(park.Line->GetCustomer(3), nullptr);
     }},
};

TEST_P(PlaceFaultsTest, IsHandledSafely) {
    const FaultCase& c = GetParam();
    // The saved values a case writes need the level's game manager: the level starts, the case
    // arranges, and the level starts again from what it saved.
    Play(c.hotel);
    // A case may pass nullptr for arrange, which makes an empty std::function; calling that would
    // throw.
    if (c.arrange) c.arrange(*this);
    // Opened after the first start and the arranging, so their messages do not count, and before
    // the restart, so that the faults reported while the level is built are caught.
    Engine::LogCapture log;
    Restart();
    c.check(*this, log);
}

// The generator names each test after its case instead of its position in the table. GoogleTest
// needs these names to be unique and made of letters, digits and underscores, so a new case must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Places, PlaceFaultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Testing
