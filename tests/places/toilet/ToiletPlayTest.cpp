// Play test of a toilet on the authored hotel 1: bought in chunks, restocked, used by guests
// until a cabin runs dry, and kept across a restart.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "characters/guests/UnitInToiletCabineState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToToiletState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemToiletController.h"
#include "places/common/LineController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletHiddenState.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletReadyToPurchaseState.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Level::ItemController;
using Level::ItemToiletController;
using Level::ToiletController;
namespace ToiletState = Level::Toilet::ToiletState;

class ToiletPlayTest : public HotelPlacesFixture {
protected:
    // A guest walks from the queue's front into the cabin, stays and leaves.
    void Visit(ToiletController& toilet, int cabine) {
        Level::UnitController& guest = MakeGuest(toilet.Line->PlaceUnitMap.front().first->position());
        guest.SwitchToState(std::make_unique<Level::Unit::UnitWalkToToiletState>(&toilet, &Cabine(toilet, cabine)));
        EXPECT_FALSE(toilet.IsCabineFree(&Cabine(toilet, cabine))) << "taken as the walk starts";
        ASSERT_TRUE(RunUntil(600, [&] {
            return dynamic_cast<Level::Unit::UnitInToiletCabineState*>(guest.CurrentState()) != nullptr;
        }));
        const float inside = Seconds();
        ASSERT_TRUE(RunUntil(600, [&] {
            return dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(guest.CurrentState()) != nullptr;
        }));
        EXPECT_NEAR(Seconds() - inside, 3.0f, 0.05f) << "the stay of the toilet's row";
    }
};

TEST_F(ToiletPlayTest, BoughtInChunksRestockedUsedUntilDryAndKeptAcrossARestart) {
    std::vector<ItemController*> announced;
    int stars = 0;
    Play();
    manager->Model->SetCash(1000);
    manager->Model->SaveStar(2);
    manager->ITEM_ADDED += {&announced, [&announced](ItemController* pad) { announced.push_back(pad); }};
    manager->ADD_GAME_PROGRESS +=
        {&stars, [&stars](Engine::Vector3, int progress, int) { stars += progress; }};
    ToiletController& toilet = Toilet(1);
    ASSERT_EQ(toilet.CabinesMap.size(), 3u);
    EXPECT_TRUE(IsIn<ToiletState::ToiletHiddenState>(toilet)) << "1 star short of its target";

    // Two stars: offered; the player pays 150 off in chunks.
    manager->FireProgressChanged(2);
    ASSERT_TRUE(IsIn<ToiletState::ToiletReadyToPurchaseState>(toilet));
    ASSERT_TRUE(manager->ContainsItem(toilet.ItemBuyUpdate()));
    worker->Pay(*toilet.ItemBuyUpdate());
    RunFrames(5);
    EXPECT_LT(manager->Model->Cash(), 1000);
    EXPECT_GT(manager->Model->Cash(), 850) << "the first chunk is not the whole price";
    ASSERT_TRUE(RunUntil(2000, [&] { return IsIn<ToiletState::ToiletPurchasedState>(toilet); }));
    worker->Leave();
    EXPECT_EQ(manager->Model->Cash(), 850);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(Saved("isPurchasedWord" + toilet.Model->ID), 1);

    // Never restocked: every cabin starts dry and waits on the registry; only the last is announced.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(toilet.CabinesMap[static_cast<size_t>(i)].second);
        EXPECT_TRUE(manager->ContainsItem(&Cabine(toilet, i)));
    }
    EXPECT_EQ(std::count(announced.begin(), announced.end(), &Cabine(toilet, 2)), 1);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), &Cabine(toilet, 0)), 0);

    // The player idling by a dry cabin asks for a drop, at most one per half second.
    std::vector<float> drops;
    manager->ON_PLAYER_TRY_DROP_INVENTORY += {&drops, [&](ItemController* pad) {
        EXPECT_EQ(pad, &Cabine(toilet, 0));
        drops.push_back(Seconds());
    }};
    MakePlayer(Cabine(toilet, 0).Transform()->position());
    for (int frame = 0; frame < 66; ++frame) {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Player_ON_IDLE, true);
        RunFrames(1);
    }
    ASSERT_EQ(drops.size(), 3u) << "at 0, 0.5 and 1 s";
    EXPECT_NEAR(drops[1] - drops[0], 0.5f, 0.02f);
    manager->ON_PLAYER_TRY_DROP_INVENTORY -= {&drops, [](ItemController*) {}};

    // The delivery restocks cabin 0.
    worker->Work(Cabine(toilet, 0));
    ASSERT_TRUE(RunUntil(60, [&] { return !worker->IsBusy(); }));
    EXPECT_TRUE(toilet.IsCabineFree(&Cabine(toilet, 0)));
    EXPECT_EQ(Saved("VisitsCount" + Cabine(toilet, 0).ID), 0);
    EXPECT_EQ(toilet.GetAvailableCabine(), &Cabine(toilet, 0));

    // Three guests: 3 each, saved; the third visit dries it again and announces it.
    announced.clear();
    for (int visit = 1; visit <= 3; ++visit) {
        Visit(toilet, 0);
        EXPECT_EQ(toilet.Model->Cash, 3 * visit);
        EXPECT_EQ(Saved("Cash" + toilet.Model->ID), 3 * visit);
        EXPECT_EQ(Saved("VisitsCount" + Cabine(toilet, 0).ID), visit);
    }
    EXPECT_FALSE(toilet.IsCabineFree(&Cabine(toilet, 0)));
    EXPECT_EQ(announced, std::vector<ItemController*>{&Cabine(toilet, 0)});
    EXPECT_TRUE(manager->ContainsItem(&Cabine(toilet, 0)));
    EXPECT_EQ(toilet.GetAvailableCabine(), nullptr);

    // A restart keeps the purchase, the cash and every cabin's count.
    manager->ITEM_ADDED -= {&announced, [](ItemController*) {}};
    Restart();
    ToiletController& again = Toilet(1);
    EXPECT_TRUE(IsIn<ToiletState::ToiletPurchasedState>(again));
    EXPECT_EQ(again.Model->Cash, 9);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cabine(again, i).VisitsCount, 3);
}

} // namespace
} // namespace Game::Testing
