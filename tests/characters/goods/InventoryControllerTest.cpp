/*
 * Flies a single good about a running level and checks when, where and how often its flight
 * reports an end, then loads the template of each pooled kind. The fixture builds one view with
 * one controller and writes down every reported end at the moment it is called. Tests start a
 * flight, let frames pass and read that list, often running on for a while to show that nothing
 * more arrives. The template test stands apart and uses a world of its own instead of the level.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/goods/GoodsComponents.h"
#include "characters/goods/InventoryController.h"
#include "characters/goods/InventoryFlyState.h"
#include "characters/goods/InventoryIdleState.h"
#include "data/config/InventoryType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

using Config::InventoryType;
using Engine::Vector3;
using Level::InventoryController;

class InventoryControllerTest : public LevelFixture {
public:
    // Public because the tests, which are derived classes, take its address through this class's
    // name, and C++ refuses that for a protected member.
    void OnFlyEnd(InventoryController* which) { ends.push_back({which, Seconds(), which->View->Position()}); }

protected:
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        view = Engine::GameObject::Create("Booze")->AddComponent<Level::InventoryView>();
        view->SetPosition({1.0f, 0.0f, 2.0f});
        good = std::make_unique<InventoryController>(view, InventoryType::Booze, *context);
        good->ON_FLY_END += {this, &InventoryControllerTest::OnFlyEnd};
    }
    void TearDown() override {
        // The good is disposed and freed while the level whose context it was given still stands.
        good->Dispose();
        good.reset();
        LevelFixture::TearDown();
    }
    // Time and position are copied during the call, so later movement of the view cannot change
    // what a test compares.
    struct End {
        InventoryController* good;
        float at;
        Vector3 position;
    };
    Engine::Ref<Level::InventoryView> view;
    std::unique_ptr<InventoryController> good;
    std::vector<End> ends;
};

TEST_F(InventoryControllerTest, AGoodHasNoStateUntilToldAndThenLiesOrFlies) {
    EXPECT_EQ(good->CurrentState(), nullptr);
    EXPECT_EQ(good->Type, InventoryType::Booze);
    good->Idle();
    EXPECT_NE(dynamic_cast<Level::InventoryIdleState*>(good->CurrentState()), nullptr);
    good->Fly({4.0f, 1.0f, 2.0f}, 0.3f);
    EXPECT_NE(dynamic_cast<Level::InventoryFlyState*>(good->CurrentState()), nullptr);
}

TEST_F(InventoryControllerTest, AFlightMovesStraightAndAnnouncesItsEndOnce) {
    const float start = Seconds();
    good->Fly({4.0f, 1.0f, 2.0f}, 0.3f);
    // Half of the way from (1, 0, 2) to (4, 1, 2) is (2.5, 0.5, 2). A frame covers about 0.17 in x
    // and 0.06 in y, so the tolerances are tighter than one frame's step.
    RunFrames(9); // 0.15 s: half way, on the straight line
    EXPECT_NEAR(view->Position().x, 2.5f, 0.11f);
    EXPECT_NEAR(view->Position().y, 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(view->Position().z, 2.0f);
    ASSERT_TRUE(RunUntil(60, [&] { return !ends.empty(); }));
    EXPECT_NEAR(ends[0].at - start, 0.3f, 0.02f);
    EXPECT_EQ(ends[0].good, good.get());
    EXPECT_EQ(ends[0].position, (Vector3{4.0f, 1.0f, 2.0f}));
    RunFrames(30);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InventoryControllerTest, AFlightToItsOwnPositionStillEndsAfterTheFlightTime) {
    const float start = Seconds();
    // The distance is zero, so an end after 0.2 s shows that the length of a flight comes from the
    // time passed in and not from the way to go.
    good->Fly(view->Position(), 0.2f);
    ASSERT_TRUE(RunUntil(60, [&] { return !ends.empty(); }));
    EXPECT_NEAR(ends[0].at - start, 0.2f, 0.02f);
}

TEST_F(InventoryControllerTest, ASecondFlightDuringTheFirstGivesTwoEnds) {
    good->Fly({4.0f, 0.0f, 2.0f}, 0.3f);
    RunFrames(5);
    good->Idle(); // leaving the flight does not stop its move
    good->Fly({1.0f, 0.0f, 6.0f}, 0.3f);
    // The first move ends 0.3 s after its start and the second about five frames later; the extra
    // frames show that there is no third end.
    ASSERT_TRUE(RunUntil(60, [&] { return ends.size() == 2; }));
    RunFrames(30);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InventoryControllerTest, NothingIsAnnouncedForAGoneGoodOrAGoneViewAndRemoveWithoutListenersIsQuiet) {
    good->FireRemove(); // nobody listens: nothing happens
    int removed = 0;
    good->ON_REMOVE.Add({&removed, [&removed](InventoryController*) { ++removed; }});
    good->FireRemove();
    EXPECT_EQ(removed, 1);

    // Disposed in mid-flight: 30 frames are well past the 0.2 s, yet the listener subscribed in
    // SetUp must hear nothing.
    good->Fly({4.0f, 0.0f, 2.0f}, 0.2f);
    good->Dispose();
    good = std::make_unique<InventoryController>(view, InventoryType::Booze, *context); // the old one is gone
    RunFrames(30);
    EXPECT_TRUE(ends.empty());

    // The new controller starts without listeners, so the test subscribes again; otherwise the
    // empty list at the end would prove nothing.
    good->ON_FLY_END += {this, &InventoryControllerTest::OnFlyEnd};
    good->Fly({0.0f, 0.0f, 0.0f}, 0.2f);
    Engine::SceneObject::Destroy(Engine::Ref<Engine::GameObject>(&view->gameObject()));
    RunFrames(30);
    EXPECT_TRUE(ends.empty()) << "a destroyed view ends its move without an end";
}

// Every pooled kind of good has a template whose view gives its stack height.
TEST(GoodsTemplatesTest, EveryPooledKindHasATemplateWithItsStackHeight) {
    // Both registrations come before the first load, so that the templates can be built with their
    // components.
    Engine::WorldComponents::Register();
    Level::RegisterGoodsComponents();
    // The flag is the expected IsCustomerSpecialNeed of the kind.
    const std::vector<std::pair<std::string, bool>> kinds = {
        {"Booze", false},   {"Bucket", true},  {"Fan", true},      {"Canteen1", false}, {"Canteen2", false},
        {"MilkTea", false}, {"Saddle", false}, {"HotWater", true}, {"MaTouQin", true},  {"Quilt", true},
        {"Chess", false},   {"Elixir", false}, {"Wood", false},    {"HYDXG", true},     {"JZHHD", true},
        {"MiJi", true},     {"SSZHW", true},   {"YCW", false}};
    Engine::World world;
    // Capturing starts before the loop, so an error logged while loading any of the kinds fails
    // the check at the end.
    Engine::LogCapture log;
    for (const auto& [kind, special] : kinds) {
        const Engine::Ref<Engine::GameObject> good =
            Engine::Instantiate(Engine::Template::Load("Prefabs/Goods/" + kind));
        ASSERT_TRUE(good) << kind;
        const Engine::Ref<Level::InventoryView> view = good->GetComponent<Level::InventoryView>();
        ASSERT_TRUE(view) << kind;
        EXPECT_GT(view->InventoryHeight, 0.0f) << kind;
        EXPECT_EQ(view->IsCustomerSpecialNeed, special) << kind;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Game::Testing
