/*
 * Checks the sign shown over a place: which texts it carries, which icon is visible and how it
 * moves. The texts come from a static function that needs only a model, so a table of cases covers
 * them without a scene. The later tests build a small scene and drive the view through its model,
 * its looks and its arrival animation by running frames. In the scene the model must be unbound
 * from the view before it goes away, since the view outlives it.
 */
#include "places/common/EntityHudView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "places/common/LoaderModel.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::EntityType;
using Game::Config::InventoryType;
using Game::Level::EntityHudView;
using Game::Level::EntityModel;
using Texts = EntityHudView::Texts;

// The texts are compared exactly, so the trailing space counts. The reward prefix below ends in a
// plus sign instead and is followed directly by the number.
const std::string kCash = "<sprite=\"CashIcon1\" index=0> ";
const std::string kPass = "<sprite=\"PassIcon\" index=0>+";

} // namespace

namespace Game::Level {
// GoogleTest finds this overload through the namespace of its argument, so it has to stand in
// Game::Level and not in the unnamed namespace. It makes a failed comparison show the three texts.
void PrintTo(const EntityHudView::Texts& texts, std::ostream* out) {
    *out << "{" << texts.info << " | " << texts.price << " | " << texts.award << "}";
}
} // namespace Game::Level

namespace {

struct HudCase {
    const char* name;
    // Receives the model the test has made and may replace it as a whole, which the cases below do
    // before setting single fields.
    std::function<void(EntityModel&)> setUp;
    Texts expected;
};

// The fixed values differ from the prices used in the cases: a 60 in an expected text is the
// upgrade price, while 40 or 300 is the purchase price. The reward of 2 is the one for a purchase;
// upgrades read StarReward, which a case sets itself.
EntityModel Model(EntityType type, bool bought, int price) {
    EntityModel model;
    model.Type = type;
    model.IsPurchased = bought;
    model.PricePurchase = price;
    model.PriceUpdate = 60;
    model.PurchaseProgressReward = 2;
    model.TargetPurchaseValue = 2;
    return model;
}

Game::Config::l_PurchaseConfig Goods(InventoryType type, int num) {
    Game::Config::l_PurchaseConfig row;
    row.Type = type;
    row.Num = num;
    return row;
}

class EntityHudTextsTest : public testing::TestWithParam<HudCase> {};

TEST_P(EntityHudTextsTest, ComposesTheSignOfAKindInAState) {
    const HudCase& c = GetParam();
    EntityModel model = Model(EntityType::None, false, 0);
    c.setUp(model);
    EXPECT_EQ(EntityHudView::ComposeTexts(model, 1), c.expected);
}

// The table is filled during static initialisation and joins kCash and kPass into its texts. Both
// must stay defined above it in this file, because that order guarantees they are constructed
// first.
const HudCase kCases[] = {
    {"RoomOnSale",
     [](EntityModel& m) { m = Model(EntityType::Room, false, 40); },
     {"房间", kCash + "40", kPass + "2"}},
    {"RoomBoughtAtLevelZero",
     [](EntityModel& m) {
         m = Model(EntityType::Room, true, 0);
         // The level is shown counted from one, so a next level of 1 reads as 2. A bought room
         // also switches to the upgrade price of 60 and to the star reward of 3 instead of the
         // purchase reward of 2.
         m.LvlNext = 1;
         m.StarReward = 3;
     },
     {"等级2", kCash + "60", kPass + "3"}},
    {"PlaceForFreeShowsNoPrice",
     [](EntityModel& m) { m = Model(EntityType::WC, false, 0); },
     {"茅房", "", kPass + "2"}},
    {"Reception", [](EntityModel& m) { m = Model(EntityType::Reception, false, 0); }, {"掌柜", "", ""}},
    {"ReceptionBought",
     [](EntityModel& m) { m = Model(EntityType::Reception, true, 0); },
     {"新的前台", kCash + "60", ""}},
    {"CleanerBought",
     [](EntityModel& m) { m = Model(EntityType::Cleaner, true, 0); },
     {"速度", kCash + "60", ""}},
    {"CleanerOnSale",
     [](EntityModel& m) { m = Model(EntityType::Cleaner, false, 120); },
     {"帮工", kCash + "120", ""}},
    {"HorseParkOnSale",
     [](EntityModel& m) { m = Model(EntityType::HorsePark, false, 900); },
     {"马场", kCash + "900", kPass + "2"}},
    {"StorekeeperKeepsItsTypeName",
     [](EntityModel& m) { m = Model(EntityType::Utility, false, 0); },
     {"Utility", "", ""}},
    {"LockedArea",
     [](EntityModel& m) {
         m = Model(EntityType::Area, false, 300);
         // The lock hides the price: the 300 set above does not appear in the text.
         m.IsLocked = true;
     },
     {"新的区域2", "", ""}},
    {"LockedElevator",
     [](EntityModel& m) {
         m = Model(EntityType::Elevator, false, 10000);
         // As with the area, the price of 10000 stays hidden while the place is locked.
         m.IsLocked = true;
     },
     {"新的客栈", "", ""}},
    {"AreaOnSaleWithoutGoods",
     [](EntityModel& m) { m = Model(EntityType::Area, false, 300); },
     {"新的区域2", kCash + "300", ""}},
    {"AreaOnSaleWithGoods",
     [](EntityModel& m) {
         m = Model(EntityType::Area, false, 500);
         // Goods with a count of 0 are left out, so only Booze gets a line. After a cash price
         // each goods line ends in a line break, which the expected text includes.
         m.purchase = {Goods(InventoryType::Booze, 3), Goods(InventoryType::Wood, 0)};
     },
     {"新的区域2", kCash + "500\n<sprite=\"Booze\" index=0> 3\n", ""}},
    {"AreaPaidInCashStillWantingGoods",
     [](EntityModel& m) {
         m = Model(EntityType::Area, false, 0);
         // With no cash left to pay, the goods stand alone: no cash icon, no leading line break
         // and, unlike the case above, none at the end.
         m.purchase = {Goods(InventoryType::Booze, 1)};
     },
     {"新的区域2", "<sprite=\"Booze\" index=0> 1", ""}},
};

void PrintTo(const HudCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntityHudTextsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HudCase>& info) {
                             // The name becomes part of the test's name, so GoogleTest accepts
                             // only letters, digits and underscores here, and each name must be
                             // unique.
                             return std::string(info.param.name);
                         });

// The number in the text is the loader's own and stays 2 throughout; only the name changes. Before
// the purchase it is that of row 0, afterwards that of row LvlNext, here 1.
TEST(EntityHudLoaderTest, ALoaderShowsItsNumberAndTheNameOfItsNextLevelOnceBought) {
    Game::Config::l_LoaderConfig row;
    row.Number = 2;
    Game::Level::LoaderModel loader("Hotel1_Prestige1_Loader_2", 0, EntityType::Loader, row);
    Game::Config::l_LoaderLvlConfig first, second;
    first.Name = "新手";
    second.Name = "熟手";
    // The model keeps plain pointers to these local rows, so they must stay alive while the texts
    // are composed.
    loader.Lvls = {&first, &second};
    loader.Number = 2;
    loader.LvlNext = 1;
    EXPECT_EQ(EntityHudView::ComposeTexts(loader, 1).info, "Lv2.新手");
    loader.IsPurchased = true;
    EXPECT_EQ(EntityHudView::ComposeTexts(loader, 1).info, "Lv2.熟手");
}

class EntityHudViewTest : public TestSupport::EngineTest {
protected:
    EntityHudViewTest() {
        Game::LoadResourceController::OpeningHotel = 1;
        parent = Engine::GameObject::Create("place");
        // A scale of 2 instead of 1 lets the tests tell the place's scale from a plain default.
        parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto object = Engine::GameObject::Create("hud");
        object->transform().SetParent(&parent->transform());
        auto canvas = Engine::GameObject::Create("canvas");
        // The canvas has to be the first child of the sign, because Canvas() fetches it by index
        // 0.
        canvas->transform().SetParent(&object->transform());
        hud = object->AddComponent<EntityHudView>();
        for (auto* icon : {&hud->lockedIcon, &hud->purchaseIcon, &hud->updateIcon, &hud->awardObj}) {
            *icon = Engine::GameObject::Create("icon");
            (*icon)->transform().SetParent(&canvas->transform());
        }
        // The view has no labels of its own here; they must be in place before SetModel writes
        // texts into them.
        for (auto* text : {&hud->infoText, &hud->priceText, &hud->awardText}) {
            auto label = Engine::GameObject::Create("label");
            label->transform().SetParent(&canvas->transform());
            *text = label->AddComponent<Engine::Text>();
        }
    }
    Engine::Transform& Canvas() const { return hud->transform().GetChild(0); }

    Engine::Ref<Engine::GameObject> parent;
    Engine::Ref<EntityHudView> hud;
};

TEST_F(EntityHudViewTest, RedrawsOnEveryChangeAndShowsTheRewardOnlyWithARunningPassCard) {
    EntityModel model = Model(EntityType::Room, false, 40);
    hud->SetModel(&model);
    EXPECT_EQ(hud->infoText->text, "房间");
    EXPECT_EQ(hud->priceText->text, kCash + "40");
    // The reward text is composed even though its object stays hidden, so the two are checked
    // separately.
    EXPECT_EQ(hud->award, kPass + "2");
    EXPECT_FALSE(hud->awardObj->activeSelf()) << "no pass card runs without a played level";
    model.PricePurchase = 12;
    // The new price reaches the label within this call; no frame is run in between.
    model.SetChanged();
    EXPECT_EQ(hud->priceText->text, kCash + "12");
    // The model is a local variable and the view lives on in the fixture, so the view lets go of
    // it first.
    hud->SetModel(nullptr);
}

TEST_F(EntityHudViewTest, EachLookShowsOneIconAndTheOfferPulsesBackToThePlaceScale) {
    hud->Locked();
    EXPECT_TRUE(hud->lockedIcon->activeSelf());
    EXPECT_FALSE(hud->purchaseIcon->activeSelf());
    EXPECT_EQ(hud->transform().localScale(), Engine::Vector3::one() * 2.0f)
        << "the resting scale is the place's";

    hud->ReadyToPuchase();
    EXPECT_TRUE(hud->purchaseIcon->activeSelf());
    EXPECT_FALSE(hud->lockedIcon->activeSelf());
    RunFrames(18);
    // The pulse multiplies the resting scale: 2.0 times 1.2 gives 2.4. A further 20 frames bring
    // it back to exactly 2.
    EXPECT_NEAR(hud->transform().localScale().x, 2.4f, 1e-3f) << "1.2 times at the top of the pulse";
    RunFrames(20);
    EXPECT_EQ(hud->transform().localScale(), Engine::Vector3::one() * 2.0f);

    hud->ReadyToUpdate();
    EXPECT_TRUE(hud->updateIcon->activeSelf());
    EXPECT_FALSE(hud->purchaseIcon->activeSelf());
}

TEST_F(EntityHudViewTest, TheArrivalPopGrowsAHiddenCanvasBackToRestAndThenActs) {
    // Collapses the canvas to zero, which is what makes the next Duang take the short wait.
    hud->SetDuang(true);
    EXPECT_EQ(Canvas().localScale(), Engine::Vector3::zero());
    int acted = 0;
    hud->Duang([&acted] { ++acted; });
    // At 60 frames a second, 17 frames are about 0.28 s, just short of the end of the wait.
    RunFrames(17);
    EXPECT_EQ(Canvas().localScale(), Engine::Vector3::zero()) << "held at zero for 0.3 s";
    RunFrames(60);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(Canvas().localScale(), hud->vbegin);

    // The canvas is now at its resting scale, so this second call takes the long wait. After 50
    // frames, about 0.83 s, the action has not run; after 65, about 1.08 s, it has run once more.
    hud->Duang([&acted] { ++acted; });
    RunFrames(50);
    EXPECT_EQ(acted, 1) << "a shown canvas waits 1 s";
    RunFrames(15);
    EXPECT_EQ(acted, 2);
}

} // namespace
