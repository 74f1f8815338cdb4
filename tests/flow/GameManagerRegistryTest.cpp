/*
 * Checks how the manager stores pads and how its searches pick a pad, place, room or staff member.
 * The base fixture builds a manager with a player and keeps the created pads and rooms alive,
 * while the tests fill the manager's public lists with raw pointers and query them. Pad searches
 * use either the pad's own radius, which excludes the edge, or a radius from config, which
 * includes it. List order matters throughout, since it settles ties and first-match queries. The
 * scene tests add views, HUDs and meshes for the compass, the canteen tables and the room roofs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "places/area/AreaController.h"
#include "places/bonfire/BonfireController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/common/CleanerController.h"
#include "places/common/ConstructionInsideView.h"
#include "places/horse/HorseParkController.h"
#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemHorseMewsController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LoaderController.h"
#include "places/common/ReceptionView.h"
#include "places/reception/ReceptionController.h"
#include "places/common/RepastView.h"
#include "places/room/RoomController.h"
#include "places/common/RoomView.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletView.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Level::ItemController;
using Level::ItemType;

// Shared setup for the registry and scene tests. It owns whatever the manager points to, apart
// from objects a test declares itself.
class GameManagerRegistryTest : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // Built with the prefs as they are at this moment. A test that needs another current hotel
        // has to save it and build a second manager, as the roof test does.
        manager = Build();
        auto figure = Engine::GameObject::Create("player");
        // The distance searches measure from this view. Most tests leave it where it was created
        // and lay out their pads around the origin.
        player.View = figure->AddComponent<Level::UnitView>();
        manager->Player = &player;
    }

    // Makes a new object on each call, so two points with equal coordinates are still separate
    // transforms.
    Engine::Ref<Engine::Transform> Point(float x, float y, float z) {
        auto object = Engine::GameObject::Create("point");
        object->transform().SetPosition({x, y, z});
        return Engine::Ref<Engine::Transform>(&object->transform());
    }
    // Places the view at height 0; a test that needs height moves the view afterwards.
    template <class View> Engine::Ref<View> ViewAt(float x, float z) {
        auto object = Engine::GameObject::Create("view");
        object->transform().SetPosition({x, 0.0f, z});
        return object->template AddComponent<View>();
    }
    // Does not register the pad; the test calls AddItem itself, since the order and the announce
    // flag are often what it checks. The reference stays valid as pads grows, because the vector
    // holds pointers to heap objects.
    ItemController& Pad(ItemType type, float x, float z, float radius = 1.0f, int area = 0) {
        pads.push_back(std::make_unique<ItemController>(Point(x, 0.0f, z), radius, type));
        pads.back()->Area = area;
        return *pads.back();
    }
    // Unlike Pad, this registers the room at once, but in Rooms alone. Entity searches do not see
    // it unless the test also fills Entities.
    Level::RoomController& Room(int area, int number) {
        rooms.push_back(std::make_unique<Level::RoomController>());
        rooms.back()->Model->Area = area;
        rooms.back()->Model->Number = number;
        manager->Rooms.push_back(rooms.back().get());
        return *rooms.back();
    }

    // First member, therefore destroyed last, after the manager, pads and rooms whose references
    // lead into it.
    Engine::World world;
    std::unique_ptr<GameManager> manager;
    Level::PlayerController player;
    std::vector<std::unique_ptr<ItemController>> pads;
    std::vector<std::unique_ptr<Level::RoomController>> rooms;
};

// --- Pad registry ---------------------------------------------------------------------------

TEST_F(GameManagerRegistryTest, AddingAPadTwiceKeepsOneEntryAndRaisesOnlyTheFirstTime) {
    int raised = 0;
    // The address of this local names the listener, as a lambda has no object of its own to be
    // identified by.
    const int key = 0;
    manager->ITEM_ADDED += {&key, [&](ItemController*) { ++raised; }};
    ItemController& pad = Pad(ItemType::Clean, 0, 0);
    manager->AddItem(&pad, true);
    manager->AddItem(&pad, true);
    EXPECT_EQ(manager->Items().size(), 1u);
    EXPECT_EQ(raised, 1);

    // Same type and position as the first pad, yet it is stored as a second entry: a duplicate is
    // told by its address, not by its values.
    ItemController& quiet = Pad(ItemType::Clean, 0, 0);
    manager->AddItem(&quiet, false);
    EXPECT_EQ(raised, 1) << "registered without being announced";
    EXPECT_TRUE(manager->ContainsItem(&quiet));

    manager->RemoveItem(&pad);
    manager->RemoveItem(&pad); // not registered any more: nothing happens
    EXPECT_FALSE(manager->ContainsItem(&pad));
    // Two pads went in and one came out; the repeated removal must not take the quiet pad with it.
    EXPECT_EQ(manager->Items().size(), 1u);
}

TEST_F(GameManagerRegistryTest, SaddleAndWoodPadsGoToTheFrontEveryOtherPadToTheBack) {
    for (int i = 0; i < 3; ++i)
        manager->AddItem(&Pad(ItemType::Clean, 0, 0), false);
    // The empty view is enough here, because this test looks at list order and never measures a
    // distance.
    Level::ItemHorseParkSaddleController saddle(Point(0, 0, 0), 1.0f, ItemType::DropInventory, {}, 1);
    Level::ItemBonfireAreaWoodController wood(Point(0, 0, 0), 1.0f, ItemType::DropInventory, {}, 1);
    manager->AddItem(&saddle, false);
    ItemController& cash = Pad(ItemType::CashPile, 0, 0);
    manager->AddItem(&cash, false);
    manager->AddItem(&wood, false);
    // Three clean pads, then saddle to the front, cash to the back and wood to the front give
    // wood, saddle, clean, clean, clean, cash. A later front pad therefore stands before an
    // earlier one.
    ASSERT_EQ(manager->Items().size(), 6u);
    EXPECT_EQ(manager->Items()[0], &wood);
    EXPECT_EQ(manager->Items()[1], &saddle);
    EXPECT_EQ(manager->Items().back(), &cash);
}

// --- Distance rules -------------------------------------------------------------------------

TEST_F(GameManagerRegistryTest, ThePadsOwnRadiusMustHoldThePlayerStrictly) {
    player.View->transform().SetPosition({0.0f, 5.0f, 0.0f}); // height is ignored
    // The distance is exactly 1.0 and so is the radius, so a strict comparison leaves the pad out.
    ItemController& atRadius = Pad(ItemType::Clean, 1.0f, 0.0f, 1.0f);
    manager->AddItem(&atRadius, false);
    EXPECT_EQ(manager->FindClosestUsedItem(), nullptr) << "exactly at the radius is off the pad";

    // At 0.99 the player is just inside. The pad at the edge stays registered, which shows that it
    // does not block a later match.
    ItemController& inside = Pad(ItemType::Clean, 0.0f, 0.99f, 1.0f);
    manager->AddItem(&inside, false);
    EXPECT_EQ(manager->FindClosestUsedItem(), &inside);
}

TEST_F(GameManagerRegistryTest, NearestPadWinsAndTheEarlierRegisteredWinsATie) {
    // Both pads lie 0.5 from the player and reach 1.0, so only the order of registration is left
    // to decide.
    ItemController& first = Pad(ItemType::Clean, 0.5f, 0.0f);
    ItemController& second = Pad(ItemType::Clean, -0.5f, 0.0f);
    manager->AddItem(&first, false);
    manager->AddItem(&second, false);
    EXPECT_EQ(manager->FindClosestUsedItem(), &first);

    // A wide pad wins over a nearer one only when the player is outside the nearer pad's reach.
    ItemController& near = Pad(ItemType::BuyUpdate, 0.3f, 0.0f, 0.2f);
    // The nearer pad is 0.3 away but reaches only 0.2, so it drops out before distances are
    // compared. This one is 0.4 away and reaches 5.0.
    ItemController& wide = Pad(ItemType::BuyUpdate, 0.4f, 0.0f, 5.0f);
    manager->RemoveItem(&first);
    manager->RemoveItem(&second);
    manager->AddItem(&near, false);
    manager->AddItem(&wide, false);
    EXPECT_EQ(manager->FindClosestUsedItem(), &wide);
}

TEST_F(GameManagerRegistryTest, StoreroomSearchesIncludeThePadExactlyAtTheRadius) {
    // Set after SetUp has built the manager, so the search must read the radius from config when
    // it is called rather than keep a copy from construction.
    config.PlayerUtilityItemRadius = 1.0f;
    auto atRadius = ViewAt<Level::ItemUtilityView>(0.0f, 1.0f);
    auto beyond = ViewAt<Level::ItemUtilityView>(0.0f, 1.01f);
    // One view is at 1.0 and the other at 1.01, so the inclusive limit of 1.0 admits exactly one.
    // The same pair then goes through the list search, which must agree.
    GameManager::UtilityItemsMap shelves = {{Config::InventoryType::Wood, beyond.Get()},
                                            {Config::InventoryType::None, atRadius.Get()}};
    EXPECT_EQ(manager->FindNearestItem(shelves), atRadius.Get());
    EXPECT_EQ(manager->FindNearestItemNone({beyond.Get(), atRadius.Get()}), atRadius.Get());
    EXPECT_EQ(manager->FindNearestItemNone({}), nullptr);
    // Having candidates that are all out of reach gives the same null as having none.
    EXPECT_EQ(manager->FindNearestItemNone({beyond.Get()}), nullptr);
}

TEST_F(GameManagerRegistryTest, CabinsAtTheSameDistanceGoToTheEarlierToilet) {
    config.PlayerToiletItemRadius = 1.0f;
    auto viewA = ViewAt<Level::ItemToiletCabineView>(0.5f, 0.0f);
    auto viewB = ViewAt<Level::ItemToiletCabineView>(-0.5f, 0.0f);
    // The cabin's transform is far out at (9, 9) while its view is 0.5 from the player. Measuring
    // at the transform would lose this cabin and let the other one win.
    Level::ItemToiletController cabinA(Point(9, 0, 9), 1.0f, ItemType::DropInventory, viewA, "t1_0", 1);
    Level::ItemToiletController cabinB(Point(0, 0, 0), 1.0f, ItemType::DropInventory, viewB, "t2_0", 1);
    Level::ToiletController toiletA;
    Level::ToiletController toiletB;
    // Both cabins carry the same flag, so it cannot influence which one is picked.
    toiletA.CabinesMap = {{&cabinA, true}};
    toiletB.CabinesMap = {{&cabinB, true}};
    manager->Toilets = {&toiletA, &toiletB};
    EXPECT_EQ(manager->FindNearestCabine(), &cabinA) << "measured at the cabin's view, not its transform";
    // Nothing but the order of the toilets changes, and the answer changes with it.
    manager->Toilets = {&toiletB, &toiletA};
    EXPECT_EQ(manager->FindNearestCabine(), &cabinB);
}

TEST_F(GameManagerRegistryTest, SaddleAndWoodSearchesUseTheToiletRadiusInclusively) {
    config.PlayerToiletItemRadius = 2.0f;
    // A deliberately tiny value: a search that used this radius would miss the saddle at 2.0, so
    // finding it shows that the toilet radius applies.
    config.PlayerHorseSaddleItemRadius = 0.1f;
    Level::ItemHorseParkSaddleController saddle(Point(0, 0, 0), 1.0f, ItemType::DropInventory,
                                                ViewAt<Level::ItemHorseSaddleView>(2.0f, 0.0f), 1);
    Level::HorseParkController park;
    park.Item = &saddle;
    manager->HorsePark = &park;
    EXPECT_EQ(manager->FindNearestHorseSaddle(), &saddle);
    // The pad's transform still lies at the origin, under the player. Getting null now shows that
    // the view is what is measured: 2.5 is beyond 2.0.
    saddle.View->transform().SetPosition({2.5f, 0.0f, 0.0f});
    EXPECT_EQ(manager->FindNearestHorseSaddle(), nullptr);

    // Lies exactly 2.0 away on the other axis, so it is found only because the limit is inclusive.
    Level::ItemBonfireAreaWoodController wood(Point(0, 0, 0), 1.0f, ItemType::DropInventory,
                                              ViewAt<Level::ItemBonfireWoodView>(0.0f, -2.0f), 1);
    Level::BonfireController bonfire;
    bonfire.Item = &wood;
    manager->Bonfire = &bonfire;
    EXPECT_EQ(manager->FindNearestBonfireAreaWood(), &wood);
}

TEST_F(GameManagerRegistryTest, EntitySearchesMeasureInThreeDimensionsAndTakeTheFirstInReach) {
    Level::RoomController far;
    far.View = ViewAt<Level::RoomView>(0.0f, 0.0f);
    far.View->transform().SetPosition({0.0f, 3.0f, 0.0f}); // above the player: 3 away in 3-D
    Level::RoomController near;
    near.View = ViewAt<Level::RoomView>(1.0f, 0.0f);
    // From the player, far is 3 away through height alone and near is 1 away. A search on the
    // ground plane would put far at 0 and return it for a radius of 2 as well.
    manager->Entities = {&far, &near};
    EXPECT_EQ(manager->FindClosestEntity(2.0f), &near);
    // Both rooms are within 3.5. The one listed first is returned although the other is closer, so
    // the order of Entities matters to callers.
    EXPECT_EQ(manager->FindClosestEntity(3.5f), &far) << "the first in reach, not the nearest";

    EXPECT_EQ(manager->FindRoomEntity(), nullptr) << "no pet";
    Level::PetController pet;
    // The pet stands on the second room, at distance 0, while the first is about 3.16 away and
    // outside the radius of 1.
    pet.View = ViewAt<Level::PetUnitView>(1.0f, 0.0f);
    manager->Pet = &pet;
    config.PetEntityRadius = 1.0f;
    EXPECT_EQ(manager->FindRoomEntity(), &near);
}

// --- Queries ------------------------------------------------------------------------------------

TEST_F(GameManagerRegistryTest, RoomQueriesAndTheAreaWildcard) {
    Level::RoomController& a = Room(1, 1);
    Level::RoomController& b = Room(2, 3);
    Level::RoomController& c = Room(2, 4);
    // An area of -1 matches every area here, and the number alone decides.
    EXPECT_EQ(manager->FindRoomByNumber(-1, 3), &b);
    EXPECT_EQ(manager->FindRoomByNumber(1, 3), nullptr);
    // The number has no wildcard: -1 is compared like any other number and matches no room.
    EXPECT_EQ(manager->FindRoomByNumber(2, -1), nullptr);
    // Two rooms belong to area 2; the later one in the list is returned.
    EXPECT_EQ(manager->FindRoomByAreaToLast(2), &c);
    EXPECT_EQ(manager->FindRoomByAreaToLast(-1), nullptr) << "-1 is no wildcard here";

    a.IsAvailable = false;
    b.IsAvailable = true;
    EXPECT_EQ(manager->FindAvailableRoom(), &b);
    // Clears the flag on one room; the other two still have it set. FindCleanRoom returns the room
    // whose flag is cleared, while FindNoCleanRoom draws among those with it set, so go by the
    // flag's value and not by the names.
    c.IsNoClean = false;
    EXPECT_EQ(manager->FindCleanRoom(), &c);

    // Feeds the next random draw. The candidates are the first two rooms in list order, so index 1
    // is the second one.
    rolls = {1};
    EXPECT_EQ(manager->FindNoCleanRoom(), &b) << "the second of the two clean rooms";
    // The upper bound is the number of candidates and is itself excluded, so a draw can always be
    // used as an index.
    EXPECT_EQ(rollRanges.back(), std::make_pair(0, 2));
    a.IsNoClean = b.IsNoClean = false;
    // With no candidate left the answer is null.
    EXPECT_EQ(manager->FindNoCleanRoom(), nullptr);
}

TEST_F(GameManagerRegistryTest, PadQueriesTellTheKindsOfPadApart) {
    Level::ItemRepastController table(Point(0, 0, 0), 1.0f, ItemType::DropInventory, {}, 1);
    Level::ItemHorseMewsController stall(Point(0, 0, 0), 1.0f, ItemType::Clean, {}, 2, 1);
    // The first entry of pads, at index 0. The four DropInventory pads added below therefore begin
    // at pads[1], which the expectations rely on.
    ItemController& plain = Pad(ItemType::Clean, 0, 0, 1.0f, 2);
    manager->AddItem(&table, false);
    manager->AddItem(&stall, false);
    manager->AddItem(&plain, false);
    for (int i = 0; i < 4; ++i)
        manager->AddItem(&Pad(ItemType::DropInventory, 0, 0), false);

    // The stall and the plain pad both match area 2 and Clean. The stall was registered first and
    // wins, so this query does not leave out stalls.
    EXPECT_EQ(manager->FindUsedItem(2, ItemType::Clean), &stall);
    // The table was registered earlier with the same type but is passed over, and the first plain
    // DropInventory pad is returned.
    EXPECT_EQ(manager->FindUsedItem(-1, ItemType::DropInventory), pads[1].get()) << "not the canteen table";
    EXPECT_EQ(manager->FindUsedItem(3, ItemType::Clean), nullptr);
    EXPECT_EQ(manager->FindUsedHorseMewsItem(-1, ItemType::Clean), &stall);
    // Clean pads exist, but none is of the bonfire kind, so the type alone is not enough for this
    // query.
    EXPECT_EQ(manager->FindUsedBonfirePlaceItem(-1, ItemType::Clean), nullptr);

    // The argument caps how many pads come back, taken from the front of the list. Asking for 10
    // gives the four plain ones and still not the table.
    const auto two = manager->FindUsedItems(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], pads[1].get());
    EXPECT_EQ(manager->FindUsedItems(10).size(), 4u);

    EXPECT_EQ(manager->FindUsedCanteenRepastItem(), nullptr) << "a table with no dishes due";
    // One dish due is enough to make the same table match.
    table.Canteen2Count = 1;
    EXPECT_EQ(manager->FindUsedCanteenRepastItem(), &table);
}

TEST_F(GameManagerRegistryTest, StaffToiletAndSubPlaceQueries) {
    Level::CleanerController stableWaiter;
    // Bought, in area 2 and listed first, so a search by area and purchase alone would return this
    // one in place of the normal cleaner.
    stableWaiter.Model->IsPurchased = true;
    stableWaiter.Model->Area = 2;
    stableWaiter.Model->Type = Config::EntityType::HorseParkWaiter;
    Level::CleanerController cleaner;
    cleaner.Model->IsPurchased = true;
    cleaner.Model->Area = 2;
    cleaner.Model->IsNormalCleaner = true;
    manager->Cleaners = {&stableWaiter, &cleaner};
    EXPECT_EQ(manager->FindCleanerByArea(2), &cleaner);
    // For cleaners -1 does mean any area, but the other conditions still hold and the waiter is
    // still passed over.
    EXPECT_EQ(manager->FindCleanerByArea(-1), &cleaner);
    EXPECT_EQ(manager->FindCleanerByArea(1), nullptr);
    EXPECT_EQ(manager->FindCleaner(Config::EntityType::HorseParkWaiter), &stableWaiter);

    Level::LoaderController hired, idle;
    hired.Model->IsPurchased = true;
    hired.Model->Area = 1;
    idle.Model->Area = 1;
    // The loader that is not hired is listed first and shares the area, so the purchase check
    // alone keeps it out.
    manager->Loaders = {&idle, &hired};
    EXPECT_EQ(manager->FindPurchasedLoaderByArea(1), (std::vector<Level::LoaderController*>{&hired}));
    EXPECT_TRUE(manager->FindPurchasedLoaderByArea(-1).empty()) << "-1 is no wildcard here";

    Level::ToiletController toilet;
    toilet.Model->Area = 3;
    manager->Toilets = {&toilet};
    // The wildcard lifts the area condition, not the purchase condition.
    EXPECT_EQ(manager->FindToilet(-1), nullptr) << "not bought";
    toilet.Model->IsPurchased = true;
    EXPECT_EQ(manager->FindToilet(-1), &toilet);

    Level::CanteenRepastController t1, t2;
    t1.Model->Number = 1;
    t2.Model->Number = 2;
    t2.Model->IsPurchased = true;
    t2.IsAvailable = true;
    manager->CanteenRepasts = {&t1, &t2};
    EXPECT_EQ(manager->FindCanteenRepast(), &t2);
    // Table 1 exists but is not bought, and that reads the same to the caller as a number that
    // does not exist.
    EXPECT_EQ(manager->FindPurchasedCanteenRepast(1), nullptr);
    EXPECT_EQ(manager->FindPurchasedCanteenRepast(2), &t2);
}

TEST_F(GameManagerRegistryTest, AMissingAreaIsLogged) {
    Level::AreaController one;
    one.Area = 1;
    manager->Areas = {&one};
    EXPECT_EQ(manager->FindArea(1), &one);
    // Starts capturing after the successful lookup, so the warning found below comes from the
    // failed one.
    Engine::LogCapture log;
    EXPECT_EQ(manager->FindArea(9), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Error. Area 9 not found"));
}

// --- Compass, canteen tables, room roofs --------------------------------------------------------

class GameManagerSceneTest : public GameManagerRegistryTest {
protected:
    // Gives a place a view with a world HUD, shown or hidden.
    template <class Place, class View = Level::EntityView>
    Engine::Ref<Engine::Transform> WithHud(Place& place, bool shown) {
        place.View = ViewAt<View>(0.0f, 0.0f);
        auto hud = Engine::GameObject::Create("hud");
        // Hangs the HUD under the place's view, so it belongs to that place's object tree like a
        // world HUD would.
        hud->transform().SetParent(&place.View->transform());
        place.View->HudView = hud->template AddComponent<Level::EntityHudView>();
        // This switch decides whether the place takes part in the compass search.
        hud->SetActive(shown);
        // Returns the HUD's transform, the very reference GetCompassRefTarget is expected to hand
        // back for this place.
        return Engine::Ref<Engine::Transform>(&hud->transform());
    }
};

TEST_F(GameManagerSceneTest, CompassPointsAtTheSmallestTargetAndTheFirstPlaceOfferedKeepsATie) {
    EXPECT_FALSE(manager->GetCompassRefTarget()) << "no HUD shown";

    Level::RoomController room;
    // Both targets are set so that the purchase flag shows which one counts: 5 while the room is
    // not bought, 50 afterwards.
    room.Model->TargetPurchaseValue = 5;
    room.Model->TargetUpdateProgress = 50;
    const auto roomHud = WithHud<Level::RoomController, Level::RoomView>(room, true);
    Level::ToiletController toilet;
    toilet.Model->TargetPurchaseValue = 5;
    const auto toiletHud = WithHud<Level::ToiletController, Level::ToiletView>(toilet, true);
    // Listed with the manager but hidden, so it must add no entry; the count at the end would be 4
    // if it did under a value of its own.
    Level::AreaController hiddenArea;
    WithHud<Level::AreaController, Level::AreaView>(hiddenArea, false);
    Level::ReceptionController reception;
    reception.Model->TargetUpdateProgress = 7;
    const auto receptionHud = WithHud<Level::ReceptionController, Level::ReceptionView>(reception, true);
    manager->Rooms = {&room};
    manager->Toilets = {&toilet};
    manager->Areas = {&hiddenArea};
    manager->Reception = &reception;

    // The values offered are room 5, toilet 5 and reception 7. The equal toilet does not replace
    // the room that took the value first.
    EXPECT_EQ(manager->GetCompassRefTarget(), roomHud) << "rooms are offered before toilets";
    room.Model->IsPurchased = true; // a bought room is measured by its upgrade target
    // The room now counts as 50, which leaves the toilet's 5 as the smallest, ahead of the
    // reception's 7.
    EXPECT_EQ(manager->GetCompassRefTarget(), toiletHud);
    reception.Model->TargetUpdateProgress = 3;
    EXPECT_EQ(manager->GetCompassRefTarget(), receptionHud);
    // The reception's earlier value of 7 is gone, so the entries come from the last call alone.
    // Without clearing between calls there would be four: 5, 7, 50 and 3.
    EXPECT_EQ(manager->CompassTagetDic.size(), 3u) << "one entry per tag: 50, 5 and 3";
}

TEST_F(GameManagerSceneTest, NearestCanteenTableIsMeasuredAtItsDishDisplaysMarker) {
    config.PlayerRepastItemRadius = 1.0f;
    // The dish dishPads lie elsewhere: only the displays' markers count.
    std::vector<Engine::Ref<Level::RepastView>> displays;
    std::vector<std::unique_ptr<Level::ItemRepastController>> dishPads;
    // The table at 1.0 is created before the one at 0.5, so a search that simply took the first in
    // reach would return the wrong pad.
    for (float x : {1.0f, 0.5f}) {
        // The pad's view, its display and its transform are all placed at (9, 9), far outside the
        // radius of 1. Only the marker brings a table into reach.
        auto pad = ViewAt<Level::ItemCanteenRepastView>(9.0f, 9.0f);
        pad->_canteenRepast = ViewAt<Level::RepastView>(9.0f, 9.0f);
        pad->_canteenRepast->Marker = Engine::GameObject::Create("marker");
        pad->_canteenRepast->Marker->transform().SetPosition({x, 0.0f, 0.0f});
        displays.push_back(pad->_canteenRepast);
        dishPads.push_back(std::make_unique<Level::ItemRepastController>(Point(9, 0, 9), 1.0f, ItemType::DropInventory,
                                                                     pad, 1));
    }
    Level::CanteenRepastController far, near;
    far.Item = dishPads[0].get();
    near.Item = dishPads[1].get();
    manager->CanteenRepasts = {&far, &near};
    EXPECT_EQ(manager->FindNearestRepast(), dishPads[1].get());
    // Moves the nearer marker to 1.5, out of reach, which leaves the table whose marker is at
    // exactly 1.0.
    displays[1]->Marker->transform().SetPosition({1.5f, 0.0f, 0.0f});
    EXPECT_EQ(manager->FindNearestRepast(), dishPads[0].get()) << "exactly at the radius still counts";
}

TEST_F(GameManagerSceneTest, OnlyTheSecondHotelShowsOrHidesTheFirstActiveRoofOfARoom) {
    auto walls = ViewAt<Level::ConstructionInsideView>(0.0f, 0.0f);
    std::vector<Engine::Ref<Engine::GameObject>> tops;
    for (int i = 0; i < 3; ++i) {
        auto mesh = Engine::GameObject::Create("mesh" + std::to_string(i));
        auto top = Engine::GameObject::Create("Top");
        top->transform().SetParent(&mesh->transform());
        // Mesh 0 is inactive, so the first active one is mesh 1, and that is the roof expected to
        // change.
        mesh->SetActive(i != 0);
        walls->Meshes.push_back(mesh);
        tops.push_back(top);
    }
    auto room = ViewAt<Level::RoomView>(0.0f, 0.0f);
    room->InsideWalls = walls;

    manager->UpdateRoomTopActive(room.Get(), false);
    EXPECT_TRUE(tops[1]->activeSelf()) << "hotel 1 keeps its roofs";

    // The manager from SetUp was built for the earlier hotel, so a second one is built after the
    // new hotel number is saved.
    Engine::PlayerPrefs::SetInt(account + "_Hotel", 2);
    auto second = Build();
    second->UpdateRoomTopActive(room.Get(), false);
    // This reads the roof's own flag, which stays true even though the mesh above it is inactive.
    EXPECT_TRUE(tops[0]->activeSelf()) << "an inactive mesh is passed over";
    EXPECT_FALSE(tops[1]->activeSelf());
    EXPECT_TRUE(tops[2]->activeSelf()) << "only the first active mesh";
    // The roof just hidden is found again and shown, so hiding a roof does not change which mesh
    // is chosen.
    second->UpdateRoomTopActive(room.Get(), true);
    EXPECT_TRUE(tops[1]->activeSelf());
}

} // namespace
} // namespace Game::Testing
