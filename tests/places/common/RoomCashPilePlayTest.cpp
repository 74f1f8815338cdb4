// Play test on the authored hotel 1: a room's cash lands on its pile as packs, slot by slot.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"
#include "flow/GameManager.h"
#include "places/common/CashPileController.h"
#include "places/common/CashPileView.h"
#include "data/tables/l_RoomConfig.h"
#include "engine/core/SceneObject.h"
#include "places/common/RoomModel.h"
#include "places/common/RoomView.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

struct Packs {
    std::vector<Engine::Vector3> slots;
    std::vector<int> extraCash;
    // As the cash module does: the pack reserves its slot at once while the pile has room.
    void OnFly(Level::CashPileView* pile, Engine::Vector3 slot) {
        slots.push_back(slot);
        auto& algorithm = *pile->Algorithm();
        extraCash.push_back(algorithm.ExtraCash());
        if (!algorithm.IsMax()) algorithm.ReplaceElement(slot, nullptr);
    }
};

TEST(RoomCashPilePlayTest, ARoomsCashGoesOntoItsPileSlotBySlotThenCountsTheOverflow) {
    TestSupport::TempDataFolder data;
    TestSupport::GameLaunch launch(data.path(), {});
    ASSERT_TRUE(launch.loaded);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    // Room 1 of the authored scene, with the model its table row gives on fresh data.
    Engine::Ref<Level::RoomView> view;
    for (const auto& candidate : Engine::SceneObject::FindObjectsOfType<Level::RoomView>(true))
        if (candidate->Number == 1) view = candidate;
    ASSERT_TRUE(view);
    const auto* row = Config::l_RoomConfig::Find(1, view->Number, 1);
    ASSERT_NE(row, nullptr);
    Level::RoomModel model("Hotel1_Prestige1_Room_1", 0, Config::EntityType::Room, *row, 0, view->CameraAngleSign);
    const Engine::Ref<Level::CashPileView> pile = view->CashPileView();
    ASSERT_TRUE(pile);
    ASSERT_TRUE(pile->gameObject().activeInHierarchy());

    Packs packs;
    pile->CASH_FLY_TO_PILE.Add({&packs, &Packs::OnFly});
    Level::CashPileController controller(pile, &model);
    ASSERT_TRUE(launch.RunUntil([&] { return pile->Algorithm() != nullptr; }, 5));
    EXPECT_TRUE(pile->IsRoom());
    EXPECT_TRUE(packs.slots.empty()); // fresh data: nothing on the pile

    model.Cash = 60;
    model.SetChanged();
    ASSERT_EQ(packs.slots.size(), 30u);
    const auto& positions = pile->PackPositions();
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_FLOAT_EQ(packs.slots[i].x, positions[i].x) << "pack " << i;
        EXPECT_FLOAT_EQ(packs.slots[i].z, positions[i].z) << "pack " << i;
        EXPECT_EQ(packs.extraCash[i], 0);
    }
    launch.RunUntil([] { return false; }, 10);

    model.Cash = 62;
    model.SetChanged();
    ASSERT_EQ(packs.slots.size(), 31u);
    EXPECT_EQ(packs.extraCash.back(), 1);
    EXPECT_FLOAT_EQ(packs.slots.back().x, positions.back().x); // the last slot
    EXPECT_EQ(pile->Algorithm()->ExtraCash(), 1);
    pile->CASH_FLY_TO_PILE.Remove({&packs, &Packs::OnFly});
}

} // namespace
} // namespace Game::Testing
