// The courier on the authored hotel 1: its hire counted down once a second on the HUD button, the
// walk out when the hire ends, a hire saved by an earlier run resumed, and the need marker that
// ends the walk to a waiting guest wherever the courier stands.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/courier/RunBrotherController.h"
#include "characters/courier/RunBrotherHiddenState.h"
#include "characters/courier/RunBrotherIdleState.h"
#include "characters/courier/RunBrotherWalkToRemoveState.h"
#include "characters/courier/RunBrotherWalkToUtilityState.h"
#include "characters/goods/InventoryController.h"
#include "data/config/ButtonType.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/HudButtonMode.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/EventManager.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::RunBrotherController;
namespace States = Level::RunBrother::RunBrotherStates;

// Play has to come before MakeCourier, because the controller is built on the level's root and
// registered with its manager. The courier is owned here, while the manager holds only a bare
// pointer to it.
class RunBrotherControllerTest : public HotelPlacesFixture {
protected:
    void TearDown() override {
        // The listener captures this and the event manager is a singleton, so it is taken off
        // before the fixture goes; the manager's bare pointer is cleared before the controller it
        // names is destroyed.
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_BtnHudButton, this);
        if (manager) manager->RunBrother = nullptr;
        courier.reset();
        HotelPlacesFixture::TearDown();
    }
    // The courier's station: its home beside the reception, its figure and its marker.
    RunBrotherController& MakeCourier() {
        // Listening starts before the controller is built, so the button message sent during
        // construction is recorded too; the tests of a fresh and of a resumed courier read it.
        Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_BtnHudButton, this,
                                                 [this](const std::any& payload) {
                                                     const auto& mode = std::any_cast<const Config::HudButtonMode&>(payload);
                                                     if (mode.type == Config::ButtonType::RunBrother) buttons.push_back(mode);
                                                 });
        auto station = Engine::GameObject::Create("RunBrother_1");
        auto view = station->AddComponent<Level::RunBrotherView>();
        auto figure = Engine::GameObject::Create("Figure");
        // The figure is placed at home before the controller exists: the controller takes that
        // spot as InitialPosition and then moves the figure to the exit.
        figure->transform().SetParent(&station->transform());
        figure->transform().SetPosition(home);
        figure->AddComponent<Engine::NavMeshAgent>();
        auto unit = figure->AddComponent<Level::RunBrotherUnitView>();
        auto holder = Engine::GameObject::Create("Holder");
        holder->transform().SetParent(&figure->transform());
        unit->InventoryHolder = &holder->transform();
        auto marker = Engine::GameObject::Create("Marker");
        marker->transform().SetParent(&station->transform());
        view->UnitView = unit;
        view->Marker = marker;
        courier = std::make_unique<RunBrotherController>(view, *root);
        manager->RunBrother = courier.get();
        return *courier;
    }
    // What the utility module does on the hire event.
    void Hire() {
        // The full time from the config replaces whatever is left in the times model, so a test
        // that wants a short hire sets its own value after this call.
        courier->IsPurchased = true;
        Times().Dur_Time_RunBrother = Config::GameConfig::Load().RunDurTime;
    }
    Config::ActivityTimesConfig& Times() const { return manager->Model->TimesModel(); }
    template <class S> bool In() const { return dynamic_cast<S*>(courier->CurrentState()) != nullptr; }
    Vector3 Exit() const { return levelView->UnitRemovePoint()->position(); }
    // Runs to the next whole second of the timer.
    void RunSecond() {
        // Seconds are cut to whole numbers, so a call at 3.4 returns once the clock reaches 4, not
        // a full second later. The assert leaves just this helper when it fails; the calling test
        // goes on.
        const int before = static_cast<int>(Seconds());
        ASSERT_TRUE(RunUntil(200, [&] { return static_cast<int>(Seconds()) > before; }));
    }

    const Vector3 home{2.0f, 0.0f, -6.0f};
    std::unique_ptr<RunBrotherController> courier;
    // Each message for the courier's button in order of arrival, so back() is what the HUD shows
    // now and size() tells whether anything was sent.
    std::vector<Config::HudButtonMode> buttons;
};

TEST_F(RunBrotherControllerTest, ItIsBuiltHiddenAtTheExitAndUnhired) {
    Play();
    RunBrotherController& run = MakeCourier();
    EXPECT_TRUE(In<States::RunBrotherHiddenState>());
    EXPECT_FALSE(run.IsPurchased);
    EXPECT_FALSE(run.UnitView->gameObject().activeSelf());
    EXPECT_NEAR(Vector3::Distance(run.UnitView->Position(), Exit()), 0.0f, 1e-4f);
    // The figure already stands at the exit here, so this holds only if home was read before the
    // move.
    EXPECT_NEAR(Vector3::Distance(run.InitialPosition, home), 0.0f, 1e-4f) << "home is where the figure stood";
    EXPECT_EQ(run.InventoryMax(), Config::GameConfig::Load().RunInventoryMax);
    EXPECT_EQ(run.Area(), -1);
    ASSERT_FALSE(buttons.empty());
    EXPECT_FALSE(buttons.back().active) << "no hire time: no button";
}

TEST_F(RunBrotherControllerTest, AHireCountsDownOncePerSecondAndAnIdleCourierWalksOutAtZero) {
    Play();
    RunBrotherController& run = MakeCourier();
    Hire();
    // Three seconds instead of the full hire: the ticks leave 2, 1 and 0, so the loop sees two
    // texts and the tick after it ends the hire.
    Times().Dur_Time_RunBrother = 3;
    run.Idle();
    for (const char* expected : {"2秒", "1秒"}) {
        RunSecond();
        ASSERT_FALSE(buttons.empty());
        EXPECT_TRUE(buttons.back().active);
        EXPECT_EQ(buttons.back().timesCon, expected);
    }
    // One second is still left here, so the hire must hold until the next tick.
    EXPECT_TRUE(run.IsPurchased);
    RunSecond();
    EXPECT_EQ(Times().Dur_Time_RunBrother, 0);
    EXPECT_FALSE(run.IsPurchased);
    EXPECT_FALSE(buttons.back().active) << "the button hides at 0";
    ASSERT_TRUE(In<States::RunBrotherWalkToRemoveState>()) << "an idle courier leaves at once";
    EXPECT_NEAR(Vector3::Distance(run.UnitView->agent()->destination(), Exit()), 0.0f, 0.5f);

    // The count is taken after the button was hidden. A further second must neither take the time
    // below 0 nor send another message.
    const size_t sent = buttons.size();
    RunSecond();
    EXPECT_EQ(Times().Dur_Time_RunBrother, 0) << "nothing counts once the hire is over";
    EXPECT_EQ(buttons.size(), sent);
}

TEST_F(RunBrotherControllerTest, ACourierOnAJobFinishesItWhenItsHireEnds) {
    Play();
    RunBrotherController& run = MakeCourier();
    Hire();
    Times().Dur_Time_RunBrother = 1;
    // The hire runs out just as in the test before, but here the courier is marked as working and
    // is on a walk, so the end of the hire clears IsPurchased and leaves its state alone.
    run.IsWork = true;
    run.WalkToUtility(home);
    RunSecond();
    EXPECT_FALSE(run.IsPurchased);
    EXPECT_FALSE(In<States::RunBrotherWalkToRemoveState>()) << "the utility module sends it out after the job";
}

TEST_F(RunBrotherControllerTest, ASavedHireTimeResumesForThoseSecondsAndANewHireStillSetsTheFullTime) {
    Play();
    // The time is set before the courier is built, since construction is where a time above 0
    // turns into a running hire. 120 seconds show as 2 whole minutes.
    Times().Dur_Time_RunBrother = 120;
    RunBrotherController& run = MakeCourier();
    EXPECT_TRUE(run.IsPurchased) << "the hire goes on";
    EXPECT_TRUE(In<States::RunBrotherHiddenState>()) << "it comes in when the utility module sends it";
    ASSERT_FALSE(buttons.empty());
    EXPECT_TRUE(buttons.back().active);
    EXPECT_EQ(buttons.back().timesCon, "2分");
    RunSecond();
    EXPECT_EQ(Times().Dur_Time_RunBrother, 119) << "the saved time runs down";

    // A new hire sets the time and does not add to it: 119 becomes 300, not 419.
    Hire();
    EXPECT_EQ(Times().Dur_Time_RunBrother, 300);
}

TEST_F(RunBrotherControllerTest, HidingAtTheExitThrowsAwayWhatItCarries) {
    Play();
    RunBrotherController& run = MakeCourier();
    Hire();
    // The goods are owned by this vector and the courier's list gets bare pointers, so they stay
    // valid while Hidden fires their removal and empties the list.
    std::vector<std::unique_ptr<Level::InventoryController>> goods;
    int removed = 0;
    for (int i = 0; i < 2; ++i) {
        goods.push_back(std::make_unique<Level::InventoryController>());
        goods.back()->ON_REMOVE += {this, [&removed](Level::InventoryController*) { ++removed; }};
        run.InventoryControllers.push_back(goods.back().get());
    }
    // Nothing was picked up by play, so the count and the stack height are filled in by hand;
    // otherwise the zeros checked below would prove nothing.
    run.Inventories = 2;
    run.totalPositionY = 1.0f;
    run.Hidden();
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(run.InventoryControllers.empty());
    EXPECT_EQ(run.Inventories, 0);
    EXPECT_FLOAT_EQ(run.totalPositionY, 0.0f);
    EXPECT_FALSE(run.IsPurchased);
    EXPECT_FALSE(run.IsWork);
    EXPECT_FALSE(run.View->Marker->activeSelf());
}

TEST_F(RunBrotherControllerTest, ANeedMarkerEndsOnlyTheWalkToTheGuestBeingServed) {
    Play();
    RunBrotherController& run = MakeCourier();
    Hire();
    // One walk to start, and whether the need marker must cut it short.
    struct Case {
        const char* walk;
        std::function<void()> start;
        bool ends;
    };
    const Case cases[] = {
        {"to the shelf", [&] { run.WalkToUtility(home); }, false},
        {"to a pad", [&] { run.WalkToItem(home); }, false},
        {"to a waiting guest", [&] { run.WalkToGuest(home); }, true},
    };
    // One courier serves all three cases, each start replacing the walk before it. Both arrival
    // events feed one counter, so an arrival reported through either of them is noticed.
    for (const Case& c : cases) {
        int arrivals = 0;
        run.ON_ARRIVED_TO_UTILITY += {this, [&arrivals](Level::StaffController*) { ++arrivals; }};
        run.ON_ARRIVED_TO_ITEM += {this, [&arrivals](Level::StaffController*) { ++arrivals; }};
        c.start();
        EXPECT_FLOAT_EQ(run.UnitView->agent()->speed, Config::GameConfig::Load().RunSpeed) << c.walk;
        RunFrames(2);
        // The walk has run for two frames and is still far from its end, so an arrival within the
        // next frame can come only from the flag. The flag must be cleared in the other two cases
        // as well, or it would end a later walk to a guest.
        manager->IsRunSpecial = true;
        RunFrames(1);
        EXPECT_EQ(arrivals, c.ends ? 1 : 0) << c.walk;
        EXPECT_FALSE(manager->IsRunSpecial) << c.walk << ": the flag is consumed";
        // The handlers hold a reference to this round's arrivals, so they must go before the round
        // ends. They are found by their owner, this; the empty lambda only fills the slot.
        run.ON_ARRIVED_TO_UTILITY -= {this, [](Level::StaffController*) {}};
        run.ON_ARRIVED_TO_ITEM -= {this, [](Level::StaffController*) {}};
    }
}

TEST_F(RunBrotherControllerTest, ItRunsHomeAndWaitsFacingTheHall) {
    Play();
    RunBrotherController& run = MakeCourier();
    Hire();
    // This counter hides the fixture's home position within the test; WalkHome takes no target and
    // uses the courier's own InitialPosition.
    int home = 0;
    run.ON_ARRIVED_HOME += {this, [&home](Level::StaffController*) { ++home; }};
    run.WalkHome();
    // The idle state is entered on arrival, so waiting for it covers the whole run from the exit.
    // The checks below then see the turn to 180 degrees and the agent switched off.
    ASSERT_TRUE(RunUntil(1200, [&] { return In<States::RunBrotherIdleState>(); }));
    EXPECT_EQ(home, 1);
    EXPECT_NEAR(run.UnitView->transform().eulerAngles().y, 180.0f, 0.1f);
    EXPECT_FALSE(run.UnitView->agent()->enabled());
}

} // namespace
} // namespace Game::Testing
