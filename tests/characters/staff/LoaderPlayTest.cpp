// Play tests of the loaders on the authored hotel 1: a hired loader fetches wine from the
// storeroom for the dry toilet cabins and walks home; the loaders of an area are hired one after
// another, each once the area's loaders reached the level its number asks for, and share one level.
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/LoaderUnitView.h"
#include "characters/goods/InventoryController.h"
#include "characters/staff/LoaderHiddenState.h"
#include "characters/staff/LoaderIdleState.h"
#include "characters/staff/LoaderReadyToPurchaseState.h"
#include "characters/staff/LoaderWalkToUtilityState.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "framework/core/MathUtil.h"
#include "places/area/AreaController.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemToiletController.h"
#include "places/common/LoaderController.h"
#include "places/toilet/ToiletController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::ItemController;
using Level::LoaderController;
using Utilities::MathUtil;
namespace LoaderStates = Level::Loader::LoaderStates;

// Purchases are saved before Play(), while stars and cash go through the model afterwards,
// followed by a restart or a progress event that makes the loaders check their conditions. The
// refill and canteen tests then let a hired loader work by itself and watch pads, goods and
// states. The hiring tests pay through the worker or set purchase flags directly, and check after
// each step which loader is hidden, offered or hired. Controllers are fetched after a restart, not
// carried across it.
class LoaderPlayTest : public HotelPlacesFixture {
protected:
    static std::string Id(int hotel, EntityType type, int number) {
        return MathUtil::GenerateEntityID(hotel, 1, type, number);
    }
    // The pads a worker pays on: hire, then upgrades.
    void PayOff(LoaderController& loader) {
        // One call pays for one step: on a loader not yet hired it ends when IsPurchased flips, on
        // a hired one when Lvl rises.
        worker->Pay(*loader.ItemBuyUpdate());
        const int level = loader.Model->Lvl;
        const bool hired = loader.Model->IsPurchased;
        // On a timeout ASSERT_TRUE leaves this helper only, so the tests check the loader's state
        // themselves afterwards.
        ASSERT_TRUE(RunUntil(3000, [&] { return loader.Model->IsPurchased != hired || loader.Model->Lvl != level; }));
        worker->Leave();
    }
    // Area 2 (the storeroom's and the loaders') bought, the stars for everything.
    void PlayWithAreaTwo(int stars) {
        // The area is saved before the level loads. Stars and cash need the model, which Play()
        // provides, and the restart then sets the level up with them.
        SavePurchased(1, 1, EntityType::Area, 2);
        Play();
        manager->Model->SaveStar(stars);
        manager->Model->SetCash(100000);
        Restart();
    }
    // Counts finishes by pad. A pad gets its entry on its first finish, so the map's size is the
    // number of different pads served.
    std::map<ItemController*, int> finishes;
};

// Three dry cabins against a load of two force a second trip, which shows both the serving order
// and that no cabin is refilled twice.
TEST_F(LoaderPlayTest, AHiredLoaderRefillsEachDryCabinOnceAndGoesHome) {
    SavePurchased(1, 1, EntityType::WC, 1);
    SavePurchased(1, 1, EntityType::Loader, 1);
    SavePurchased(1, 1, EntityType::Area, 2);
    Play();
    manager->Model->SaveStar(12); // the storeroom opens with its area at 12 stars
    Restart();
    Level::ToiletController& toilet = *manager->Toilets.front();
    // The fixed count matters below, where the cabins are addressed by index 0 to 2.
    ASSERT_EQ(toilet.CabinesMap.size(), 3u);
    std::vector<ItemController*> order;
    for (const auto& [cabin, free] : toilet.CabinesMap) {
        ASSERT_FALSE(cabin->IsAvailable()) << "cabins start dry";
        // The map shows how often each pad finished, the vector in which order.
        cabin->ITEM_FINISHED += {this, [this, &order](ItemController* pad) {
                                     ++finishes[pad];
                                     order.push_back(pad);
                                 }};
    }

    LoaderController& loader = Loader(1);
    ASSERT_TRUE(loader.Model->IsPurchased);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderWalkToUtilityState>(loader)) << "hired, with dry cabins: to the shelf";
    EXPECT_EQ(loader.TargetInventory(), Config::InventoryType::Booze);
    // Two of the three dry cabins are taken on; the third has to wait for the next request.
    EXPECT_EQ(utilityModule->JobList(&loader).size(), 2u) << "as many cabins as it can carry";

    // Negative means that no arrival has been seen yet.
    float atShelf = -1.0f;
    loader.ON_ARRIVED_TO_UTILITY += {this, [&](Level::StaffController*) {
                                         // The loader comes to the shelf again for later goods;
                                         // only the first arrival is timed.
                                         if (atShelf < 0.0f) atShelf = Seconds();
                                     }};
    ASSERT_TRUE(RunUntil(1800, [&] { return loader.Inventories == 1; }));
    // Had the event never fired, the -1 would spoil the time difference below.
    ASSERT_GE(atShelf, 0.0f);
    EXPECT_NEAR(Seconds() - atShelf, 0.3f, 0.05f) << "the good flies from the shelf for 0.3 s";

    // Waits for three different pads; a repeated finish does not bring this forward.
    ASSERT_TRUE(RunUntil(6000, [&] { return finishes.size() == 3; }));
    // Extra frames let an unwanted second refill show up before the counts are checked.
    RunFrames(60);
    // Both goods fetched first, the last pad of the job list served first, then the next request.
    const std::vector<ItemController*> cabins{toilet.CabinesMap[0].first, toilet.CabinesMap[1].first,
                                              toilet.CabinesMap[2].first};
    // The first job list holds cabins 0 and 1 and is served from its end, giving 1, 0; cabin 2
    // follows on the second trip.
    EXPECT_EQ(order, (std::vector<ItemController*>{cabins[1], cabins[0], cabins[2]}));
    for (const auto& [cabin, free] : toilet.CabinesMap) {
        EXPECT_EQ(finishes[cabin], 1) << "each cabin restocked once";
        EXPECT_TRUE(cabin->IsAvailable());
        EXPECT_FALSE(manager->ContainsItem(cabin));
    }
    ASSERT_TRUE(RunUntil(1800, [&] { return IsIn<LoaderStates::LoaderIdleState>(loader); }));
    EXPECT_TRUE(loader.IsAtHome);
    EXPECT_EQ(loader.Inventories, 0);
    // The count and the list of carried goods are separate, so both must be back to empty.
    EXPECT_TRUE(loader.InventoryControllers.empty());
    const Engine::Vector3 at = loader.UnitView()->Position();
    const Engine::Vector3 home = loader.HomePosition();
    // Height is left out, so this is the distance on the ground between the figure and its home.
    EXPECT_LT(Engine::Vector3::Distance({at.x, 0.0f, at.z}, {home.x, 0.0f, home.z}), 0.5f);
}

// Stars and cash are ample from the start, so the loaders' level is what decides who is offered
// next.
TEST_F(LoaderPlayTest, TheLoadersOfAnAreaAreHiredInTurnAndShareTheirLevel) {
    PlayWithAreaTwo(100);
    LoaderController& first = Loader(1);
    LoaderController& second = Loader(2);
    LoaderController& third = Loader(3);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderReadyToPurchaseState>(first));
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(second)) << "number 2 waits for the area's level 1";
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(third));

    // The first payment hires the loader at level 0; the second one, further down, raises it to
    // level 1.
    PayOff(first);
    ASSERT_TRUE(first.Model->IsPurchased);
    EXPECT_EQ(Saved("isPurchasedWord" + first.Model->ID), 1);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderIdleState>(first));
    EXPECT_TRUE(manager->ContainsItem(first.ItemBuyUpdate())) << "number 1 at level 0 offers the upgrade";
    EXPECT_TRUE(first.View->HudView->gameObject().activeSelf());
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(second));

    int progressEvents = 0;
    // Subscribed after the hire, so only events from the upgrade are counted.
    manager->PROGRESS_CHANGED += {&progressEvents, [&progressEvents](int) { ++progressEvents; }};
    PayOff(first);
    EXPECT_EQ(first.Model->Lvl, 1);
    // Only number 1 is hired at this point, so raising the shared level touches one loader.
    EXPECT_EQ(progressEvents, 1) << "one per raised loader";
    EXPECT_FALSE(manager->ContainsItem(first.ItemBuyUpdate())) << "only the latest hire offers the upgrade";
    EXPECT_FALSE(first.View->HudView->gameObject().activeSelf());
    EXPECT_TRUE(IsIn<LoaderStates::LoaderReadyToPurchaseState>(second));
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(third));

    PayOff(second);
    // Number 2 starts at level 1 without paying for it, because number 1 has already reached it.
    EXPECT_EQ(second.Model->Lvl, 1) << "a new hire takes the area's level";
    EXPECT_EQ(Saved("Key_Entitylvl" + second.Model->ID), 1);
    EXPECT_EQ(second.Model->InventoryMax, first.Model->InventoryMax);
    EXPECT_TRUE(manager->ContainsItem(second.ItemBuyUpdate()));

    // Reset so that events raised since the last check do not mix with those of the next upgrade.
    progressEvents = 0;
    // Paid on number 2's pad alone, yet both hired loaders go from level 1 to 2, with one event
    // each.
    PayOff(second);
    EXPECT_EQ(first.Model->Lvl, 2);
    EXPECT_EQ(second.Model->Lvl, 2);
    EXPECT_EQ(Saved("Key_Entitylvl" + first.Model->ID), 2);
    EXPECT_EQ(Saved("Key_Entitylvl" + second.Model->ID), 2);
    EXPECT_EQ(progressEvents, 2);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderReadyToPurchaseState>(third));

    // Part-paid hire of number 3 survives a restart.
    worker->Pay(*third.ItemBuyUpdate());
    // Stops as soon as the price falls below 800, which leaves the hire partly paid.
    ASSERT_TRUE(RunUntil(600, [&] { return third.Model->PricePurchase < 800; }));
    worker->Leave();
    // Copied before the restart, since the loader is fetched anew afterwards.
    const int left = third.Model->PricePurchase;
    Restart();
    EXPECT_EQ(Loader(3).Model->PricePurchase, left);
    // The shared level must come back too, not only the unpaid rest.
    EXPECT_EQ(Loader(1).Model->Lvl, 2);
}

// The stars are given first, so that the area is the one condition still open.
TEST_F(LoaderPlayTest, ALoaderOfAnAreaNotBoughtWaitsForItsOwnArea) {
    Play();
    manager->Model->SaveStar(100);
    manager->FireProgressChanged(100);
    LoaderController& first = Loader(1);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(first));
    Level::AreaController* other = manager->FindArea(3);
    ASSERT_NE(other, nullptr);
    // The flag is set before the event, so that a loader reacting to it finds the area bought.
    other->Model->IsPurchased = true;
    manager->FireAreaPurchased(other);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(first)) << "another area";
    // Area 2 is the one this loader belongs to; the same two steps that did nothing for area 3 now
    // bring the offer.
    Level::AreaController* own = manager->FindArea(2);
    own->Model->IsPurchased = true;
    manager->FireAreaPurchased(own);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderReadyToPurchaseState>(first));
}

// Area and stars are settled first, then the canteen is added and bought in separate steps, each
// followed by a progress event.
TEST_F(LoaderPlayTest, ACanteenWaiterIsOfferedOnlyOnceTheCanteenIsBought) {
    SavePurchased(3, 1, EntityType::Area, 3);
    Play(3);
    manager->Model->SaveStar(100);
    manager->FireProgressChanged(100);
    LoaderController& waiter = Loader(4);
    ASSERT_TRUE(waiter.Model->IsCanteenWriter);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(waiter)) << "the hotel has no canteen";

    // A canteen local to the test, not bought at first, takes the manager's empty slot.
    Level::CanteenController canteen;
    manager->Canteen = &canteen;
    manager->FireProgressChanged(100);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(waiter)) << "the canteen is not bought";
    canteen.Model->IsPurchased = true;
    manager->FireProgressChanged(100);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderReadyToPurchaseState>(waiter)) << "waiters count from 4";
    // The event offers one waiter only; number 5 is not offered along with number 4.
    EXPECT_TRUE(IsIn<LoaderStates::LoaderHiddenState>(Loader(5)));
    // Cleared before the local canteen is destroyed at the end of the test, so the manager keeps
    // no dangling pointer.
    manager->Canteen = nullptr;
}

// Follows one order through its whole course: the guest sits down, the waiter is sent, the dishes
// arrive, the guest finishes and the waiter goes idle again.
TEST_F(LoaderPlayTest, AHiredCanteenWaiterBringsASeatedGuestEveryDishItOrdered) {
    // Areas, canteen and waiter are all saved as bought, so the waiter is hired and idle when the
    // level starts.
    for (int area = 1; area <= 3; ++area) SavePurchased(3, 1, EntityType::Area, area);
    SavePurchased(3, 1, EntityType::Canteen, 1);
    SavePurchased(3, 1, EntityType::CanteenWaiter, 4);
    Play(3);
    ASSERT_NE(manager->Canteen, nullptr);
    LoaderController& waiter = Loader(4);
    ASSERT_TRUE(waiter.Model->IsPurchased);
    ASSERT_TRUE(IsIn<LoaderStates::LoaderIdleState>(waiter));
    Level::CanteenRepastController& table = *manager->CanteenRepasts.front();
    Level::ItemRepastController& dishes = *table.Item;
    int ended = 0;
    // Registered under this fixture as owner, the same key that removes the handler at the end.
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_CanteenEnd, this,
                                             [&ended](const std::any&) { ++ended; });

    Engine::Vector3 from = table.View->CustomerPosition->position();
    // Half a unit in front of the seat, which keeps the guest's walk short.
    from.z -= 0.5f;
    Level::UnitController& guest = MakeGuest(from);
    // The state is set directly, so the guest heads for the table without going through the rest
    // of a hotel visit.
    guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToCanteenRepastState>(&table));
    // The order may hold either kind of dish, so the sum shows that one was placed.
    ASSERT_TRUE(RunUntil(300, [&] { return dishes.Canteen1Count + dishes.Canteen2Count > 0; }));
    EXPECT_FALSE(IsIn<LoaderStates::LoaderIdleState>(waiter)) << "sent with the order";
    // The dishes count as available once nothing ordered is still owed, which takes several trips
    // if the order is larger than one load.
    ASSERT_TRUE(RunUntil(60 * 120, [&] { return dishes.IsAvailable(); })) << "every dish brought";
    ASSERT_TRUE(RunUntil(60 * 10, [&] { return ended == 1; })) << "the guest ate and went on";
    ASSERT_TRUE(RunUntil(60 * 60, [&] { return IsIn<LoaderStates::LoaderIdleState>(waiter); }));
    EXPECT_EQ(waiter.Inventories, 0);
    // A served table must leave the register, or it would still be listed as waiting for goods.
    EXPECT_FALSE(manager->ContainsItem(&dishes));
    // The event manager is a shared instance that outlives the test, and the handler refers to a
    // local counter, so it has to be removed here.
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_CanteenEnd, this);
}

} // namespace
} // namespace Game::Testing
