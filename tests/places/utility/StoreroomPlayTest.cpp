// Play test of hotel 1's storeroom on the authored scene: never paid for, it opens once its area
// is bought and the stars reach its target, and shows each shelf once the shelf's area is bought.
#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "places/area/AreaController.h"
#include "places/common/ItemUtilityView.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityHiddenState.h"
#include "places/utility/UtilityPurchasedState.h"
#include "places/utility/UtilityView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

namespace UtilityStates = Level::Utility::UtilityStates;

// Checks when the storeroom leaves its hidden state for the purchased one, and which shelves show
// once it has. Each test saves its progress, restarts the level so that the storeroom picks its
// first state from that progress, and then reads the state, the meshes and the shelves. Later
// changes reach the storeroom through the manager's events, which the tests fire by hand.
class StoreroomPlayTest : public HotelPlacesFixture {
protected:
    template <class State> bool IsIn() const { return dynamic_cast<State*>(storeroom->CurrentState()) != nullptr; }
    void BuyArea(int number) {
        Level::AreaController* area = manager->FindArea(number);
        ASSERT_NE(area, nullptr);
        // The model is marked before the event goes out, so a listener that looks the area up
        // already finds it bought.
        area->Model->IsPurchased = true;
        manager->FireAreaPurchased(area);
    }
    // Relies on the first shelf being the Booze one, which the first test checks.
    Level::ItemUtilityView& Booze() const { return *storeroom->ItemsMap.front().second; }
};

TEST_F(StoreroomPlayTest, OpensWithItsAreaAtItsStarsInMemoryOnly) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    Play();
    manager->Model->SaveStar(12);
    Restart();
    ASSERT_NE(storeroom, nullptr);
    EXPECT_TRUE(IsIn<UtilityStates::UtilityPurchasedState>());
    EXPECT_TRUE(storeroom->Model->IsPurchased);
    EXPECT_TRUE(storeroom->View->MeshesHolder()->activeSelf());
    EXPECT_EQ(Saved("isPurchasedWord" + storeroom->Model->ID), -1) << "nothing saved";
    EXPECT_EQ(manager->Utility, storeroom);
    EXPECT_EQ(storeroom->ItemsMap.front().first, Config::InventoryType::Booze);
}

TEST_F(StoreroomPlayTest, StarsWithoutItsAreaWaitThenTheAreaOpensItAndShelvesFollowTheirAreas) {
    Play();
    manager->Model->SaveStar(12);
    // The shelf's area has to change before the modules are built from the view. With area 3 here,
    // buying area 2 opens the storeroom but leaves this shelf closed.
    beforeModules = [this] {
        // The Booze shelf belongs to area 3 here.
        levelView->gameObject().GetComponentsInChildren<Level::UtilityView>().front()->_items.front()->_aeraIndex = 3;
    };
    Restart();
    EXPECT_TRUE(IsIn<UtilityStates::UtilityHiddenState>());
    EXPECT_FALSE(storeroom->View->MeshesHolder()->activeSelf());
    // The 12 stars are enough, so the missing area is the one thing that can keep it hidden.
    manager->FireProgressChanged(12);
    EXPECT_TRUE(IsIn<UtilityStates::UtilityHiddenState>()) << "area 2 not bought";

    BuyArea(2);
    ASSERT_TRUE(IsIn<UtilityStates::UtilityPurchasedState>());
    EXPECT_TRUE(storeroom->View->MeshesHolder()->activeSelf());
    EXPECT_FALSE(Booze().gameObject().activeSelf()) << "its area 3 is not bought";
    EXPECT_TRUE(storeroom->View->ItemsNone().front()->gameObject().activeSelf());
    BuyArea(3);
    EXPECT_TRUE(Booze().gameObject().activeSelf());
}

} // namespace
} // namespace Game::Testing
