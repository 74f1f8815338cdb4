// Play tests of the areas on the authored hotel-1 scene with fresh saved values: their first
// states, paying area 2 off in chunks from the buy pad, a part-paid price surviving a rebuild.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/Mode_InventoryArea.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemAdsBoxView.h"
#include "places/area/AreaController.h"
#include "places/area/AreaInitializeState.h"
#include "places/area/AreaPurchasedState.h"
#include "places/area/AreaReadyToPurchaseState.h"
#include "places/area/AreaWaitForLevelState.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

using Level::AreaController;
using Level::AreaView;

// Two kinds of listener fill the record lists here, while `areas` alone owns the controllers. The
// manager holds plain pointers to them, so both lists must be filled and emptied together.
class AreaPlayTest : public HotelSceneFixture {
protected:
    // A failed ASSERT leaves SetUp early and skips the test body, yet gtest still runs TearDown.
    // TearDown therefore has to cope with a level or hotel that was not loaded.
    void SetUp() override {
        HotelSceneFixture::SetUp();
        StartLevel(1);
        ASSERT_TRUE(LoadHotel(1));
        Events::EventManager::Instance().onEvent(
            Config::ConstConfig::Event_AllCameraZoomIn, this,
            [this](const std::any& payload) { zoomCalls.push_back(std::any_cast<std::string>(payload)); });
        // The area's number is stored, not its pointer, so the record stays readable after
        // DropAreas has destroyed the controllers.
        manager->AREA_PURCHASED.Add(
            {this, [this](AreaController* area) { purchased.push_back(area->Area); }});
    }
    // The areas go before the base fixture is torn down, because DropAreas still reaches the
    // manager.
    void TearDown() override {
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_AllCameraZoomIn, this);
        DropAreas();
        HotelSceneFixture::TearDown();
    }

    // What the entity module does first: every area of the scene, then each into its first state.
    void BuildAreas() {
        for (const auto& view : Engine::SceneObject::FindObjectsOfType<AreaView>()) {
            // Create returns null for a view it refuses, and such a view is skipped. The size of
            // `areas` therefore counts built areas, not views found.
            if (auto area = AreaController::Create(view, *root)) areas.push_back(std::move(area));
        }
        for (const auto& area : areas)
            manager->Areas.push_back(area.get());
        // States are entered in a separate pass, once the manager's list is complete, so a first
        // state that looks up another area finds it whatever the scene order.
        for (const auto& area : areas)
            area->SwitchToState(std::make_unique<Level::Area::AreaInitializeState>());
    }
    // Dispose runs while every controller still exists, and the manager's pointers are cleared
    // before their owners are freed, so none is left dangling. With no areas built it does
    // nothing, which lets a test call it before its first BuildAreas.
    void DropAreas() {
        for (const auto& area : areas)
            area->Dispose();
        if (manager) manager->Areas.clear();
        areas.clear();
    }
    // Looks up by area number, not by position in the list. A missing number throws, which gtest
    // reports as a failed test, so callers can use the reference without a null check.
    AreaController& Area(int number) {
        for (const auto& area : areas)
            if (area->Area == number) return *area;
        throw std::out_of_range("no area " + std::to_string(number));
    }
    // A cast that fails gives null, so this is false for another state and also when there is no
    // current state. A class derived from State would count as a match.
    template <class State> bool In(int number) {
        return dynamic_cast<State*>(Area(number).CurrentState()) != nullptr;
    }
    void SetPurse(int cash) { manager->Model->SaveCash(cash); }
    // The player standing on a pad: a payment call every fifth frame, until the predicate holds.
    bool StandOnPad(Level::ItemController& pad, int frames, const std::function<bool()>& done) {
        // The predicate is asked before and after each payment: the first check catches a change
        // made by the frame itself, the second one made by the payment. No payment follows once it
        // holds.
        int frame = 0;
        return RunUntil(frames, [&] {
            if (done()) return true;
            if (++frame % 5 == 0) pad.FirePlayerOnItem();
            return done();
        });
    }
    // Exactly the mesh at index `variant` may be active. No index equals -1, so -1 asks for every
    // mesh to be hidden. activeInHierarchy also counts the parents, so a piece under a
    // switched-off parent shows nothing.
    static bool Shown(const Level::ConstructionItemView& piece, int variant) {
        for (int i = 0; i < static_cast<int>(piece.Meshes.size()); ++i)
            if (piece.Meshes[static_cast<std::size_t>(i)]->activeInHierarchy() != (i == variant))
                return false;
        return true;
    }

    std::vector<std::unique_ptr<AreaController>> areas;
    std::vector<std::string> zoomCalls;
    std::vector<int> purchased;
};

TEST_F(AreaPlayTest, AFreshHotelHasAreaOneBoughtAndAreaTwoWaitingUnderItsSign) {
    BuildAreas();
    ASSERT_EQ(areas.size(), 7u);
    EXPECT_TRUE(In<Level::Area::AreaPurchasedState>(1));
    for (const auto* floor : {&Area(1).View->Floors()})
        for (const auto& piece : *floor)
            EXPECT_TRUE(Shown(*piece, 0)) << "level-1 floors";
    for (const auto& wall : Area(1).View->HidingWallsViews())
        EXPECT_TRUE(Shown(*wall->Walls, 0));
    EXPECT_FALSE(Area(1).View->HudView->gameObject().activeSelf());
    EXPECT_FALSE(Area(1).ItemAdsBoxs.empty()) << "the area lays out its prize boxes";
    for (const auto& box : Area(1).ItemAdsBoxs)
        EXPECT_FALSE(box->View->gameObject().activeSelf()) << "each waits hidden for its offer";

    EXPECT_TRUE(In<Level::Area::AreaWaitForLevelState>(2));
    EXPECT_TRUE(Area(2).Model->IsLocked);
    EXPECT_TRUE(Area(2).View->HudView->gameObject().activeSelf()) << "the next area's sign shows";
    EXPECT_EQ(Area(2).View->HudView->info, "新的区域2");
    for (const auto& piece : Area(2).View->Floors())
        EXPECT_TRUE(Shown(*piece, -1));
    EXPECT_TRUE(In<Level::Area::AreaWaitForLevelState>(3));
    EXPECT_FALSE(Area(3).View->HudView->gameObject().activeSelf()) << "not the next one";
    // The buy pad is registered with the manager even while the area still waits for its level.
    EXPECT_TRUE(manager->ContainsItem(Area(2).ItemBuyUpdate.get()));
}

TEST_F(AreaPlayTest, LevelTwoOffersAreaTwoWhichIsPaidInChunksAndBoughtAStepAfterTheLast) {
    BuildAreas();
    // The level is saved before the event is fired, so a listener that reads the saved value also
    // finds 2.
    manager->Model->SaveLvl(2);
    manager->FireLevelChanged(2);
    ASSERT_TRUE(In<Level::Area::AreaReadyToPurchaseState>(2));
    EXPECT_FALSE(Area(2).Model->IsLocked);
    EXPECT_EQ(Area(2).View->HudView->price, "<sprite=\"CashIcon1\" index=0> 300");

    SetPurse(1000);
    AreaController& area = Area(2);
    std::vector<int> chunks;
    int before = area.Model->PricePurchase;
    // The predicate doubles as a recorder. When the price drops from 300 to 263 it notes a chunk
    // of 37 and moves `before` to 263, so asking again in the same frame adds nothing.
    StandOnPad(*area.ItemBuyUpdate, 2000, [&] {
        if (area.Model->PricePurchase != before) {
            chunks.push_back(before - area.Model->PricePurchase);
            before = area.Model->PricePurchase;
        }
        // Waiting stops at the purchase, not at price zero, because the area is bought one step
        // after the last chunk.
        return !purchased.empty();
    });
    ASSERT_FALSE(chunks.empty());
    // Integer division cuts 37.5 down to 37, so the first payment leaves 263 to pay.
    EXPECT_EQ(chunks.front(), 37) << "300 / 8 from a purse of 1000";
    int paid = 0;
    for (int chunk : chunks)
        paid += chunk;
    // The sum must be exact: a last chunk larger than what was left would show here and in the
    // purse, which has to fall from 1000 to 700.
    EXPECT_EQ(paid, 300);
    EXPECT_EQ(manager->Model->LoadCash(), 700);
    EXPECT_EQ(purchased, std::vector<int>{2});
    EXPECT_TRUE(In<Level::Area::AreaPurchasedState>(2));
    EXPECT_TRUE(manager->Model->LoadPlaceIsPurchased(area.Model->ID));
    EXPECT_EQ(zoomCalls, std::vector<std::string>{"2"});
    for (const auto& wall : Area(1).View->HidingWallsViews())
        if (wall->HideOnArea == 2)
            EXPECT_FALSE(wall->gameObject().activeInHierarchy()) << "area 1's wall toward 2";
    // Either state passes, so the test does not depend on whether level 2 is enough for area 3.
    EXPECT_TRUE(In<Level::Area::AreaReadyToPurchaseState>(3) || In<Level::Area::AreaWaitForLevelState>(3));
}

TEST_F(AreaPlayTest, AStoppedPaymentGoesOnFromItsResidueAfterARebuild) {
    BuildAreas();
    manager->Model->SaveLvl(2);
    manager->FireLevelChanged(2);
    SetPurse(1000);
    for (int step = 0; step < 3; ++step)
        Area(2).ItemBuyUpdate->FirePlayerOnItem();
    // Read before DropAreas, since the model is reached through a controller that is about to be
    // destroyed.
    const int left = Area(2).Model->PricePurchase;
    // The price must lie strictly between 0 and 300. At 300 nothing would have been paid and at 0
    // nothing would be left to resume.
    ASSERT_LT(left, 300);
    ASSERT_GT(left, 0);

    DropAreas();
    BuildAreas();
    ASSERT_TRUE(In<Level::Area::AreaReadyToPurchaseState>(2));
    EXPECT_EQ(Area(2).Model->PricePurchase, left);
    // Purse and price must agree after the rebuild: with 200 left, for example, 100 was paid and
    // the purse would hold 900.
    EXPECT_EQ(manager->Model->LoadCash(), 1000 - (300 - left));
}

TEST_F(AreaPlayTest, ABoughtKindOfPlaceTakesDownTheWallThatHidItAndOnlyThatOne) {
    AreaView& view = *Engine::SceneObject::FindObjectsOfType<AreaView>()[0];
    auto wallObject = Engine::GameObject::Create("WallToCanteen");
    // The wall has to hang under this holder before Awake is called below, because that call does
    // the collecting.
    wallObject->transform().SetParent(&view._specialHidingWallsHolder->transform());
    auto wall = wallObject->AddComponent<Level::HotelWallView>();
    wall->HideOnEntity = Config::EntityType::Canteen;
    // This piece has no meshes, so the checks look at the wall object itself.
    wall->Walls = wallObject->AddComponent<Level::ConstructionItemView>();
    view.Awake(); // collects the new wall with the others
    BuildAreas();
    ASSERT_TRUE(In<Level::Area::AreaPurchasedState>(1));
    // The other kind is announced first. Once the wall is down, a wrong reaction to HorsePark
    // could no longer be seen.
    manager->FireEntityPurchased(Config::EntityType::HorsePark);
    EXPECT_TRUE(wallObject->activeSelf());
    manager->FireEntityPurchased(Config::EntityType::Canteen);
    EXPECT_FALSE(wallObject->activeSelf());
}

TEST_F(AreaPlayTest, AnAreaViewWithoutItsSignIsNotBuiltAndSaysWhy) {
    auto views = Engine::SceneObject::FindObjectsOfType<AreaView>();
    ASSERT_FALSE(views.empty());
    views[2]->HudView = nullptr;
    // The capture is created just before Create, so the single error counted below belongs to that
    // call.
    Engine::LogCapture log;
    EXPECT_EQ(AreaController::Create(views[2], *root), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AreaView 'Area_3' not built: no _hudView"));
}

// A walking figure: a capsule with a tag, moved by hand between fixed steps.
Engine::Ref<Engine::GameObject> Figure(const char* tag, Engine::Vector3 at) {
    // The Player and the VIP differ only in this string, used as name and tag, and in where they
    // start.
    auto figure = Engine::GameObject::Create(tag);
    figure->tag = tag;
    figure->transform().SetPosition(at);
    auto capsule = figure->AddComponent<Engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    return figure;
}

// Area 1's door toward the street stands at (0, 1, -6), area 2's at (16, 1, -6).
TEST_F(AreaPlayTest, ThePlayerInADoorCannotWalkOutAndAVipPassingTwoDoorsTogglesItsCashTwice) {
    RunFrames(2); // the doors take the played level when they start
    auto player = Figure("Player", {0.0f, 1.0f, -9.0f});
    // Positions are set directly, so some frames must run before physics notices the overlap and
    // the door reacts.
    RunFrames(3);
    EXPECT_FALSE(manager->IsPlayerStop);
    player->transform().SetPosition({0.0f, 1.0f, -6.0f});
    RunFrames(3);
    EXPECT_TRUE(manager->IsPlayerStop) << "inside the door volume";
    player->transform().SetPosition({0.0f, 1.0f, -2.0f});
    RunFrames(3);
    EXPECT_FALSE(manager->IsPlayerStop) << "left it";

    auto vip = Figure("VIP", {0.0f, 1.0f, -9.0f});
    std::vector<bool> dropping;
    for (const Engine::Vector3 door :
         {Engine::Vector3{0.0f, 1.0f, -6.0f}, Engine::Vector3{16.0f, 1.0f, -6.0f}}) {
        vip->transform().SetPosition(door);
        RunFrames(3);
        vip->transform().SetPosition(door + Engine::Vector3{0.0f, 0.0f, 4.0f});
        RunFrames(3);
        // Read after the figure has left each door. The first entry turns the flag on and the
        // second turns it off; if leaving toggled too, the first reading would already be false.
        dropping.push_back(manager->IsVIPFlyCash);
    }
    EXPECT_EQ(dropping, (std::vector<bool>{true, false})) << "leaving changes nothing, each entry toggles";

    player->transform().SetPosition({0.0f, 1.0f, -6.0f});
    RunFrames(3);
    ASSERT_TRUE(manager->IsPlayerStop);
    player->SetActive(false);
    RunFrames(3);
    EXPECT_TRUE(manager->IsPlayerStop) << "a figure switched off inside sends no exit";
}

// Area 2 as the tables ship it, but asking for 2 Booze besides its 300 cash; nothing is built
// before the test has written the saved values it starts from.
class AreaGoodsTest : public AreaPlayTest {
protected:
    // Calls the base fixture directly and bypasses AreaPlayTest::SetUp, which would load the hotel
    // before the tables are changed. The purchase listener is therefore added again below.
    void SetUp() override {
        HotelSceneFixture::SetUp();
        LoadRows<Config::l_PurchaseConfig>({{{"Id", "1"}, {"Group", "7"}, {"Type", "Booze"}, {"Num", "2"}}});
        // This string hides the member `areas` inside SetUp.
        std::string areas;
        for (const auto& row : Config::l_AreaConfig::List()) {
            if (areas.empty())
                areas = "Id,Hotel,Area,PrestigeLv,Number,TargetLvl,PricePurchase,PurchaseConfigGroup,Type,"
                        "MaxCash\n";
            // Only the row for hotel 1, area 2, prestige level 1 is pointed at group 7, the group
            // of the Booze row above. The other rows keep their own group.
            const int group =
                row.Hotel == 1 && row.Area == 2 && row.PrestigeLv == 1 ? 7 : row.PurchaseConfigGroup;
            // The fields must follow the order of the header line.
            areas += std::to_string(row.Id) + "," + std::to_string(row.Hotel) + "," +
                     std::to_string(row.Area) + "," + std::to_string(row.PrestigeLv) + "," +
                     std::to_string(row.Number) + "," + std::to_string(row.TargetLvl) + "," +
                     std::to_string(row.PricePurchase) + "," + std::to_string(group) + ",Area," +
                     std::to_string(row.MaxCash) + "\n";
        }
        // Loaded only after the loop has ended, because the loop reads the very table that this
        // call replaces.
        Config::l_AreaConfig::LoadFromCSV(areas);
        StartLevel(1);
        ASSERT_TRUE(LoadHotel(1));
        manager->Model->SaveLvl(2);
        // Each request is copied out of the payload, so a test can call its `action` later and
        // decide whether the delivery succeeds.
        Events::EventManager::Instance().onEvent(
            Config::ConstConfig::Event_InventoryArea, this, [this](const std::any& payload) {
                requests.push_back(std::any_cast<Config::Mode_InventoryArea>(payload));
            });
        manager->AREA_PURCHASED.Add(
            {this, [this](AreaController* area) { purchased.push_back(area->Area); }});
    }
    void TearDown() override {
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_InventoryArea, this);
        AreaPlayTest::TearDown();
    }
    // One ID serves for the residue, the goods and the level that these tests save for area 2.
    static std::string Area2() { return Utilities::MathUtil::GenerateEntityID(1, 1, "Area", 2); }

    std::vector<Config::Mode_InventoryArea> requests;
};

struct SavedResidueCase {
    int saved; // -1: nothing saved
    int price;
};

TEST_F(AreaGoodsTest, ASavedPartPaidPriceIsTakenOnlyWhenItIsSensibleAndASavedZeroReadsAsPaid) {
    // Saved values from 0 to 300 are taken as they are, while 301 and -5 fall back to the table's
    // 300.
    const SavedResidueCase cases[] = {{-1, 300}, {120, 120}, {300, 300}, {0, 0}, {301, 300}, {-5, 300}};
    for (const auto& c : cases) {
        DropAreas();
        if (c.saved == -1) {
            // -1 is only a marker in the case list and is never written; -5 is the case for a
            // negative saved price.
            manager->Model->DelKeyUnlockResidue(Area2());
        } else {
            manager->Model->SaveUnlockResidue(Area2(), c.saved);
        }
        BuildAreas();
        EXPECT_EQ(Area(2).Model->PricePurchase, c.price) << "saved " << c.saved;
    }
}

TEST_F(AreaGoodsTest, SavedGoodsStillWantedNeverExceedTheTableAndANegativeLevelReadsZero) {
    const std::pair<int, int> cases[] = {{1, 1}, {5, 2}, {-1, 0}};
    // Written once, ahead of the loop, so each round loads -3 and must still report level 0.
    Engine::PlayerPrefs::SetInt(account + "_Key_Entitylvl" + Area2(), -3);
    // The saved count is held between 0 and the table's 2: 1 stays 1, 5 becomes 2 and -1 becomes
    // 0.
    for (const auto& [saved, wanted] : cases) {
        DropAreas();
        manager->Model->SaveAreaGoodsRemaining(Area2(), Config::InventoryType::Booze, saved);
        BuildAreas();
        ASSERT_EQ(Area(2).Model->purchase.size(), 1u);
        EXPECT_EQ(Area(2).Model->purchase[0].Num, wanted) << "saved " << saved;
        EXPECT_EQ(Area(2).Model->Lvl, 0);
    }
    EXPECT_EQ(Config::l_PurchaseConfig::List()[0].Num, 2) << "the table row is never counted down";
}

TEST_F(AreaGoodsTest, GoodsFlyOneAtATimeAFailedDeliveryFreesThePadAndTheAreaIsBoughtAStepAfterTheLast) {
    manager->Model->SaveUnlockResidue(Area2(), 0); // the cash is paid already
    BuildAreas();
    AreaController& area = Area(2);
    // With the price at 0 the area is still not bought, because two Booze are outstanding.
    ASSERT_TRUE(In<Level::Area::AreaReadyToPurchaseState>(2));
    // The ASSERT above makes this cast certain to succeed. The reference is only good while the
    // area stays in this state, so it is not used after the purchase.
    auto& state = *dynamic_cast<Level::Area::AreaReadyToPurchaseState*>(area.CurrentState());
    SetPurse(0);

    area.ItemBuyUpdate->FirePlayerOnItem();
    EXPECT_TRUE(requests.empty()) << "nothing carried: no delivery";
    EXPECT_FALSE(state.isreduother);

    manager->Model->InventoryTypes() = {Config::InventoryType::Booze};
    area.ItemBuyUpdate->FirePlayerOnItem();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, Config::InventoryType::Booze);
    EXPECT_TRUE(state.isgoon);
    area.ItemBuyUpdate->FirePlayerOnItem();
    EXPECT_EQ(requests.size(), 1u) << "a delivery under way: the next steps wait";

    requests[0].action(false);
    EXPECT_FALSE(state.isgoon) << "a failed delivery frees the pad";
    EXPECT_EQ(area.Model->purchase[0].Num, 2);

    // Each round asks for one item and confirms it through the newest request, taking the count
    // from 2 to 1 to 0.
    for (int delivered = 0; delivered < 2; ++delivered) {
        area.ItemBuyUpdate->FirePlayerOnItem();
        requests.back().action(true);
    }
    EXPECT_EQ(area.Model->purchase[0].Num, 0);
    // The fallback is -1, so reading 0 shows that a zero was really saved.
    EXPECT_EQ(manager->Model->LoadAreaGoodsRemaining(Area2(), Config::InventoryType::Booze, -1), 0);
    EXPECT_TRUE(purchased.empty()) << "the delivering steps do not buy";
    area.ItemBuyUpdate->FirePlayerOnItem();
    EXPECT_EQ(purchased, std::vector<int>{2});
}

} // namespace
} // namespace Game::Testing
