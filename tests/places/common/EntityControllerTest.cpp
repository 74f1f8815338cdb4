/*
 * Checks how saved purchase values are read back and bounded, and when an offer or an upgrade is
 * allowed. The tests of saved values write integers to the preferences under the account prefix,
 * call the static loaders and compare the result with the table price or level. The tests of the
 * rules ask a rules object directly. One of those rules also reads static flags and a manager
 * pointer in the resource hub, which outlive a single test, so the fixture resets the hub first
 * and clears it at the end.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityUpdatableController.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Level::EntityController;

class EntityControllerTest : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // The offer rules read the hub's guide flags: start from its defaults, whatever a level
        // loaded earlier in this process left there.
        LoadResourceController::ResetForTests();
        // Stored before Build runs, so the manager is created with this save already in place.
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        manager = Build();
    }
    void TearDown() override {
        LoadResourceController::IsGuidPattern = false;
        LoadResourceController::OpeningHotel = 0;
        // The hub holds a plain pointer, so it is cleared before the manager it points to is
        // destroyed.
        LoadResourceController::GetInstance().mGameManager = nullptr;
        manager.reset();
        GameManagerFixture::TearDown();
    }
    void SaveResidue(const std::string& name, int value) {
        Engine::PlayerPrefs::SetInt(account + "_UnlockResidue1" + name, value);
    }
    std::unique_ptr<GameManager> manager;
};

struct ResidueCase {
    const char* name;
    int saved; // INT_MIN: nothing saved
    // Passed on to LoadPrice: it decides whether a saved 0 means a price of 0 or the full table
    // price.
    bool zeroIsPaid;
    int price;
};

TEST_F(EntityControllerTest, ASavedResidueCountsOnlyBetweenOneAndTheTablePrice) {
    const ResidueCase cases[] = {{"nothing saved", INT_MIN, false, 500},
                                 {"part paid", 120, false, 120},
                                 {"one left", 1, false, 1},
                                 {"the whole price", 500, false, 500},
                                 {"zero is no residue", 0, false, 500},
                                 {"zero of an area is paid", 0, true, 0},
                                 {"negative", -40, false, 500},
                                 {"above the price", 501, false, 500}};
    for (const ResidueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key. Without the delete, a case that saves nothing would read what
        // the case before it left.
        Engine::PlayerPrefs::DeleteKey(account + "_UnlockResidue1Area2");
        if (c.saved != INT_MIN) SaveResidue("Area2", c.saved);
        // With a table price of 500, a saved 120 is taken as it is, while 501 and -40 fall back to
        // 500.
        EXPECT_EQ(EntityController::LoadPrice(*manager->Model, "Area2", 500, c.zeroIsPaid), c.price);
    }
}

TEST_F(EntityControllerTest, SavedPlaceValuesAreReadSafely) {
    Level::EntityModel model("Hotel1_Prestige1_Room_3", 0, Config::EntityType::Room);
    model.PricePurchase = 800;
    Engine::PlayerPrefs::SetInt(account + "_CashHotel1_Prestige1_Room_3", -25);
    Engine::PlayerPrefs::SetInt(account + "_isPurchasedWordHotel1_Prestige1_Room_3", 1);
    SaveResidue("Hotel1_Prestige1_Room_3", 300);
    // The residue of 300 lies between 1 and the 800 set above, so it becomes the price; the cash
    // of -25 is read as 0.
    EntityController::LoadSavedPurchase(model, *manager->Model, model.ID);
    EXPECT_EQ(model.Cash, 0);
    EXPECT_TRUE(model.IsPurchased);
    EXPECT_EQ(model.PricePurchase, 300);

    Engine::PlayerPrefs::SetInt(account + "_Key_EntitylvlHotel1_Prestige1_Room_3", -2);
    // A negative level is read as 0. A level past the table is not caught by this call; RoomModel
    // bounds that itself.
    EXPECT_EQ(EntityController::LoadSavedLevel(*manager->Model, model.ID), 0);
    Engine::PlayerPrefs::SetInt(account + "_Key_EntitylvlHotel1_Prestige1_Room_3", 4);
    EXPECT_EQ(EntityController::LoadSavedLevel(*manager->Model, model.ID), 4);
}

TEST_F(EntityControllerTest, OffersWaitForGuideStepTwoOnlyInHotelOneWithTheGuideOn) {
    Level::EntityUpdatableController rules;
    EXPECT_TRUE(rules.IsPurchasable(true, 5, 5));
    EXPECT_FALSE(rules.IsPurchasable(true, 4, 5));
    // The count of 9 against 5 does not help when the first argument is false: both conditions
    // must hold.
    EXPECT_FALSE(rules.IsPurchasable(false, 9, 5));

    auto& hub = LoadResourceController::GetInstance();
    hub.mGameManager = manager.get();
    LoadResourceController::IsGuidPattern = true;
    LoadResourceController::OpeningHotel = 2;
    EXPECT_TRUE(rules.IsPurchasable(true, 5, 5));
    LoadResourceController::OpeningHotel = 1;
    // The same arguments passed in hotel 2. In hotel 1 the guide has no step 2 yet, so the offer
    // is held back until the entry below is added.
    EXPECT_FALSE(rules.IsPurchasable(true, 5, 5));
    manager->Model->GuideModeList.push_back({"step 2", 2, 1, false});
    EXPECT_TRUE(rules.IsPurchasable(true, 5, 5));
}

TEST_F(EntityControllerTest, UpgradeRules) {
    Level::EntityUpdatableController rules;
    EXPECT_TRUE(rules.IsUpdatable(false, 10, 10));
    EXPECT_FALSE(rules.IsUpdatable(true, 10, 1));
    EXPECT_FALSE(rules.IsUpdatable(false, 9, 10));
    EXPECT_TRUE(rules.IsReceptionUpdatable(false, 10, 10, 2, 2));
    // The reception has a second pair to meet: 10 of 10 is enough, but 1 of 2 still refuses.
    EXPECT_FALSE(rules.IsReceptionUpdatable(false, 10, 10, 1, 2));
}

} // namespace
} // namespace Game::Testing
