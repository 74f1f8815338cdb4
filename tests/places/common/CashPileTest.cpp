/*
 * Drives cash piles through their models and checks which packs they ask for and where each pack
 * goes. A test binds a model to a new pile, changes the cash and notifies; the pile then raises
 * CASH_FLY_TO_PILE, and a recorder notes the slot and reserves it so that the next pack gets
 * another one. Layout tests read the slot positions, which depend on the kind of place. The config
 * tables are static, so the fixture empties them after each test. The slot algorithm is also
 * tested alone, without a pile.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "places/common/CanteenRepastModel.h"
#include "places/common/CashPileController.h"
#include "places/common/CashPileView.h"
#include "places/common/ReplacementAlgorithm.h"
#include "places/common/RoomModel.h"
#include "places/common/ToiletModel.h"
#include "places/common/VipCustmerModel.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::CashPileView;
namespace T = Config;

// Records every pack the pile asks for and, as the cash module does, reserves its slot.
struct PackRecorder {
    std::vector<Vector3> slots;
    // Runs parallel to `slots`: the overflow count at the moment each pack was asked for, read
    // before the slot is reserved.
    std::vector<int> extraCashAtRaise;
    void OnFly(CashPileView* pile, Vector3 slot) {
        slots.push_back(slot);
        auto& algorithm = *pile->Algorithm();
        extraCashAtRaise.push_back(algorithm.ExtraCash());
        // Without this the pile would be offered the same empty slot for every pack. A VIP pile
        // has no fixed slots to reserve, and a full one has none left.
        if (!pile->IsVip() && !algorithm.IsMax()) algorithm.ReplaceElement(slot, nullptr);
    }
};

class CashPileTest : public TestSupport::EngineTest {
protected:
    // The scene object goes first, then the rows are cleared so that none reach the next test.
    ~CashPileTest() override {
        if (object) Engine::SceneObject::DestroyImmediate(object);
        T::l_RoomConfig::Clear();
        T::l_RestConfig::Clear();
        T::l_SpecialConfig::Clear();
    }
    // A pile at (10, 1, 20) under a parent at (9, 0, 19), bound to the model and started.
    Engine::Ref<CashPileView> Bind(Level::EntityModel& model) {
        object = Engine::GameObject::Create("place");
        // Parent and pile stand at different points, so a test can tell from x alone whether a
        // pack goes to the parent (9) or to the pile (10).
        object->transform().SetPosition({9.0f, 0.0f, 19.0f});
        auto pile = Engine::GameObject::Create("pile");
        pile->transform().SetParent(&object->transform());
        pile->transform().SetPosition({10.0f, 1.0f, 20.0f});
        view = pile->AddComponent<CashPileView>();
        // Subscribed before the controller exists and the first frame runs, so packs raised while
        // the pile starts are recorded too.
        view->CASH_FLY_TO_PILE.Add({&recorder, &PackRecorder::OnFly});
        controller = std::make_unique<Level::CashPileController>(view, &model);
        RunFrames(1);
        return view;
    }
    void SetCash(Level::EntityModel& model, int cash) {
        // Assigning the cash alone tells the pile nothing; SetChanged is what makes it compare and
        // ask for packs.
        model.Cash = cash;
        model.SetChanged();
    }
    // The reference points into the static table, so it holds only until the table is cleared or
    // loaded again.
    static const T::l_RoomConfig& RoomRow() {
        T::l_RoomConfig::LoadFromCSV("Id,Hotel,Area,PrestigeLv,Number,PricePurchase,RoomLvlConfig,Type,StayDuration,"
                                     "IsTween\n1,1,1,1,1,0,0,Room,0,0\n");
        return T::l_RoomConfig::List().front();
    }
    static const T::l_SpecialConfig& SpecialRow() {
        T::l_SpecialConfig::LoadFromCSV("Id,Hotel,Area,Number,PrestigeLv,PricePurchase,TargetPurchaseProgress,Fee,"
                                        "UnitProceedTime,PurchaseReward,Type,PreSpecial,PreRoom,PreCleaner\n"
                                        "1,1,1,1,1,0,0,0,0,0,VIP,0,0,0\n");
        return T::l_SpecialConfig::List().front();
    }

    // The parent object; destroying it takes the pile below it along.
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<CashPileView> view;
    std::unique_ptr<Level::CashPileController> controller;
    PackRecorder recorder;
};

TEST_F(CashPileTest, ARoomPileFillsItsThirtySlotsThenCountsTheOverflow) {
    Level::RoomModel room("r", 0, T::EntityType::Room, RoomRow(), 0, 0);
    Bind(room);
    EXPECT_TRUE(view->IsRoom());
    EXPECT_EQ(view->DollarsPerPack(), 2);
    ASSERT_EQ(view->Algorithm()->GetElements().size(), 30u);
    // At 2 dollars a pack, 60 makes exactly 30 packs, which fills all the slots with no overflow.
    SetCash(room, 60);
    ASSERT_EQ(recorder.slots.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i)
        EXPECT_EQ(recorder.slots[i].x, view->PackPositions()[i].x) << "pack " << i << " goes to slot " << i;
    EXPECT_EQ(view->Algorithm()->ExtraCash(), 0);
    // Two dollars more make pack 31. No slot is free, so it is sent to the last one and counted as
    // extra.
    SetCash(room, 62);
    ASSERT_EQ(recorder.slots.size(), 31u);
    EXPECT_EQ(view->Algorithm()->ExtraCash(), 1);
    EXPECT_EQ(recorder.slots.back().x, view->PackPositions().back().x); // the last slot
    for (const Vector3& slot : view->PackPositions())
        EXPECT_FLOAT_EQ(slot.y, 1.2f); // the pile's y + 0.2
}

// A change of cash and the number of packs it must raise.
struct ShowCase {
    int from, to;
    int packs;
};

TEST_F(CashPileTest, OnlyWholeNewPacksAreFlownIn) {
    // The cases fit packs of 10, counted as whole packs after less whole packs before: 9 to 10
    // gives 1 - 0 = 1, and 10 to 45 gives 4 - 1 = 3. Falling or equal cash gives none.
    const ShowCase cases[] = {{0, 9, 0}, {9, 10, 1}, {25, 15, 0}, {15, 15, 0}, {10, 45, 3}};
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Level::EntityModel place("p", 0, T::EntityType::Bar);
        // Set before Bind without a notification, so the pile starts out with this cash.
        place.Cash = c.from;
        recorder = {};
        Bind(place);
        // Packs raised while binding belong to the starting cash and are left out of the count.
        const std::size_t before = recorder.slots.size();
        SetCash(place, c.to);
        EXPECT_EQ(recorder.slots.size() - before, static_cast<std::size_t>(c.packs));
        // Destroyed inside the loop, while this case's model still exists; the next Bind builds a
        // new place.
        Engine::SceneObject::DestroyImmediate(object);
    }
}

TEST_F(CashPileTest, ACanteenTableLaysItsPacksRowByRowInASerpentine) {
    T::l_SpecialConfig::LoadFromCSV("Id,Hotel,Area,Number,PrestigeLv,PricePurchase,TargetPurchaseProgress,Fee,"
                                    "UnitProceedTime,PurchaseReward,Type,PreSpecial,PreRoom,PreCleaner\n"
                                    "1,1,1,1,1,0,0,0,0,0,CanteenRepast,0,0,0\n");
    Level::CanteenRepastModel table("t", 0, T::EntityType::CanteenRepast, T::l_SpecialConfig::List().front());
    Bind(table);
    const auto& slots = view->PackPositions();
    ASSERT_EQ(slots.size(), 16u); // 2 x 2, 4 layers
    // The offsets are half the spacing, which centres the 2 x 2 layer on the pile: x is 9.77 or
    // 10.23. The lowest layer likewise sits half a layer height above the pile.
    const float x0 = 10.0f - 0.23f, z0 = 20.0f - 0.23f, y0 = 1.0f + 0.063f;
    // (x index, z index) per slot of a layer: (0,0), (1,0), (1,1), (0,1).
    const std::pair<int, int> order[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int layer = 0; layer < 4; ++layer)
        for (int k = 0; k < 4; ++k) {
            // Slots run layer by layer. Layer 2 with k = 3 is slot 11, at x 9.77, z 20.23 and y
            // 1.063 + 0.252 = 1.315. Within a layer the second row runs back, so each slot adjoins
            // the one before.
            const Vector3 slot = slots[static_cast<std::size_t>(layer * 4 + k)];
            EXPECT_NEAR(slot.x, x0 + 0.46f * order[k].first, 1e-4f) << layer << "/" << k;
            EXPECT_NEAR(slot.z, z0 + 0.46f * order[k].second, 1e-4f) << layer << "/" << k;
            EXPECT_NEAR(slot.y, y0 + 0.126f * layer, 1e-4f) << layer << "/" << k;
        }
}

TEST_F(CashPileTest, AToiletPileFollowsItsCameraSide) {
    T::l_RestConfig::LoadFromCSV("Id,Hotel,Area,PrestigeLv,Number,PricePurchase,TargetPurchaseProgress,StayFee,"
                                 "StayDuration,PurchaseReward,Type,MustPurchaseCleaner,PreRoom,PreCleaner,PreLoader\n"
                                 "1,1,1,1,1,0,0,0,0,0,WC,0,0,0,0\n");
    const auto& row = T::l_RestConfig::List().front();
    // Both toilets share one row and differ only in the last argument, 0 here and -1 below, so
    // that value alone turns the pile.
    Level::ToiletModel straight("w0", 0, T::EntityType::WC, row, 0, 0);
    Bind(straight);
    EXPECT_EQ(view->_packsCountX, 5);
    EXPECT_EQ(view->_packsCountZ, 2);
    EXPECT_FALSE(view->IsRotate());
    // Must come before the second Bind, which overwrites `object`.
    Engine::SceneObject::DestroyImmediate(object);
    Level::ToiletModel turned("w1", 0, T::EntityType::WC, row, 0, -1);
    Bind(turned);
    // The two counts are swapped, so a layer still holds 10 packs.
    EXPECT_EQ(view->_packsCountX, 2);
    EXPECT_EQ(view->_packsCountZ, 5);
    EXPECT_TRUE(view->IsRotate());
}

TEST_F(CashPileTest, TheVipPileAsksForOnePackPerIncreaseAtItsParent) {
    Level::VipCustmerModel vip("v", 0, T::EntityType::VIP, SpecialRow());
    Bind(vip);
    EXPECT_TRUE(view->IsVip());
    EXPECT_TRUE(view->Algorithm()->IsVipList());
    SetCash(vip, 50);
    // A rise of 50 asks for a single pack, and its x of 9 is the parent's, not the pile's 10.
    ASSERT_EQ(recorder.slots.size(), 1u);
    EXPECT_EQ(recorder.slots.front().x, 9.0f);
    SetCash(vip, 55);
    // The further rise from 50 to 55 brings no second request.
    EXPECT_EQ(recorder.slots.size(), 1u);
}

TEST_F(CashPileTest, TheSameCashAgainRaisesNothingAndKeepsTheSlots) {
    Level::EntityModel place("p", 0, T::EntityType::Bar);
    Bind(place);
    SetCash(place, 30);
    const auto* algorithm = view->Algorithm();
    const std::size_t raised = recorder.slots.size();
    place.SetChanged();
    EXPECT_EQ(recorder.slots.size(), raised);
    // The same pointer shows that the slots were not rebuilt, which would have forgotten the ones
    // already taken.
    EXPECT_EQ(view->Algorithm(), algorithm);
}

TEST(ReplacementAlgorithmTest, SlotsAreTakenInOrderAndMatchedByPosition) {
    // Three positions but a limit of 2, so the third never becomes a slot.
    Level::ReplacementAlgorithm slots(2, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_EQ(slots.GetElements().size(), 2u);
    EXPECT_EQ(slots.FindEmptySlot().x, 0.0f);
    slots.ReplaceElement({5, 0, 0}, nullptr); // no slot there
    EXPECT_TRUE(slots.GetElements()[0].IsEmpty);
    // The slot is found by its position, and it counts as taken even though the element given is
    // null.
    slots.ReplaceElement({0, 0, 0}, nullptr);
    EXPECT_EQ(slots.FindEmptySlot().x, 1.0f);
    slots.ReplaceElement({1, 0, 0}, nullptr);
    // Both slots are taken, yet IsMax is still false. It turns true with the next FindEmptySlot,
    // which finds nothing free, adds one extra pack and returns the last slot, so on a full pile
    // that call is no mere query.
    EXPECT_FALSE(slots.IsMax());
    EXPECT_EQ(slots.FindEmptySlot().x, 1.0f); // full: the last slot, one extra pack
    EXPECT_EQ(slots.ExtraCash(), 1);
    EXPECT_TRUE(slots.IsMax());

    // Made without positions, it holds a list that grows with each AddElement instead of a fixed
    // set of slots.
    Level::ReplacementAlgorithm loose;
    loose.AddElement({1, 2, 3}, nullptr);
    loose.AddElement({4, 5, 6}, nullptr);
    // Removed by pointer to the element in the list itself, which leaves the second one at the
    // front.
    loose.RemoveElement(&loose.GetVipElements().front());
    ASSERT_EQ(loose.GetVipElements().size(), 1u);
    EXPECT_EQ(loose.GetVipElements().front().Position.x, 4.0f);
    EXPECT_FALSE(loose.GetVipElements().front().IsEmpty);
}

} // namespace
} // namespace Game::Testing
