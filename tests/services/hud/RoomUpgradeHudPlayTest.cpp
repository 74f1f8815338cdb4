// Play tests of the room-upgrade window on hotel 1's authored rooms, in the real launch with the
// local channel SDK: the styles each upgrade offers, previews and the choice, paid styles, the
// stars, the guide step of room 2, a kill while the window is open, and the upgrade pad that
// opens it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "characters/player/Joystick.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/ConstructionInsideView.h"
#include "places/common/ItemController.h"
#include "places/common/RoomView.h"
#include "places/room/BooTween.h"
#include "places/room/RoomController.h"
#include "services/hud/CommonHintHubMediator.h"
#include "services/hud/RoomUpgradeHudMediator.h"
#include "tests/services/hud/WindowLaunch.h"

namespace Game::Testing {
namespace {

using Level::RoomController;
using UI::Hud::RoomUpgradeHudMediator;

// Length of the room's pop in frames at 60 per second, with 10 to spare. The waits below use it as
// their limit, so a window that never closes fails the test instead of hanging it.
constexpr int kPopFrames = static_cast<int>(Level::BooTween::Duration * 60.0f) + 10;

// The helpers are static and take the launch as an argument because each test owns its own, and
// some start a second one to read back what the first one saved.
class RoomUpgradeHudPlayTest : public WindowPlayTest {
protected:
    // Room `number` of area 1 as its upgrade's payment leaves it: at `level`, with its values.
    static RoomController& RoomAt(WindowLaunch& launch, int number, int level) {
        RoomController* room = launch.Manager().FindRoomByNumber(1, number);
        EXPECT_NE(room, nullptr) << "room " << number;
        // Writes the level straight into the model, with no payment made. UpdateModel has to
        // follow so that the values derived from the level match it. Calling this again on the
        // same room puts it back to the given level, which the loops below depend on.
        room->Model->Lvl = level;
        room->Model->UpdateModel();
        return *room;
    }
    static RoomUpgradeHudMediator& Open(WindowLaunch& launch, RoomController& room) {
        RoomUpgradeHudMediator* window = launch.Hub().OpenWindow<RoomUpgradeHudMediator>(&room);
        EXPECT_NE(window, nullptr) << "the window is in the start scene";
        return *window;
    }
    // Slots count from 0: Slot(1, "Icon") gives "Slots/Slot1/Icon".
    static std::string Slot(int slot, const std::string& part) {
        return "Slots/Slot" + std::to_string(slot) + "/" + part;
    }
    // A missing or hidden object gives false, but an active one must carry a Button, since the
    // component is used without a check. Pass only paths of buttons.
    static bool CanPress(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        return object && object->activeInHierarchy() &&
               object->GetComponent<Engine::Button>()->IsInteractable();
    }
    // A missing path comes back as a readable text, so the comparison fails and names the path. An
    // object that is found must carry a Text.
    static std::string TextAt(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        return object ? object->GetComponent<Engine::Text>()->text : "<nothing at " + path + ">";
    }
    // A missing game view or joystick counts as off, so only a true result proves that the
    // joystick is there.
    static bool JoystickOn(WindowLaunch& launch) {
        const UI::GameView* view = launch.Hub().mGameView;
        return view != nullptr && view->Joystick && view->Joystick->enabled();
    }
    // Asks the manager's model by the room's ID rather than reading room.Model->VisualIndex, so it
    // shows what was stored and not just what the room holds in memory.
    static int SavedStyle(WindowLaunch& launch, const RoomController& room) {
        return launch.Manager().Model->LoadPlaceVisualIndex(room.Model->ID);
    }
    static bool RunUntilClosed(WindowLaunch& launch) {
        return launch.RunUntil([&] { return !launch.IsOpen<RoomUpgradeHudMediator>(); }, kPopFrames);
    }
};

// styles lists the expected style numbers in slot order, from slot 0.
struct OfferCase {
    int level;
    std::vector<int> styles;
};

TEST_F(RoomUpgradeHudPlayTest, EachUpgradeOffersItsOwnThreeStylesWithTheirStarsAndFee) {
    auto launch = Play();
    // Level 1 offers styles 1 to 3 and level 2 offers 4 to 6, while level 0 starts from style 0.
    // All three cases share one launch, so each must close its window before the next one opens.
    const OfferCase cases[] = {{1, {1, 2, 3}}, {2, {4, 5, 6}}, {0, {0, 1, 2}}};
    for (const OfferCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        RoomController& room = RoomAt(*launch, 1, c.level);
        const Config::l_RoomLvlConfig& row = *room.Model->Lvls[static_cast<size_t>(c.level)];
        RoomUpgradeHudMediator& window = Open(*launch, room);
        const auto& view = *window.View();
        // The window counts levels from 1: level 0 reads "等级 1" and level 2 reads "等级 3".
        EXPECT_EQ(TextAt(view, "Top/Level"), "等级 " + std::to_string(c.level + 1));
        EXPECT_TRUE(launch->Manager().IsPanelHoldProgress);
        EXPECT_FALSE(JoystickOn(*launch));
        ASSERT_EQ(window.Slots().size(), c.styles.size());
        for (size_t i = 0; i < c.styles.size(); ++i) {
            const int style = c.styles[i];
            EXPECT_EQ(window.Slots()[i]->_index, style);
            EXPECT_EQ(At(view, Slot(static_cast<int>(i), "Icon"))->GetComponent<Engine::Image>()->sprite,
                      "UITexture/room/style" + std::to_string(style));
            // Styles 3 and 6 are the third slots of levels 1 and 2 and show the advert reward. The
            // third slot of level 0 is style 2, so it shows the purchase reward like the other
            // slots.
            const int stars = style == 3 || style == 6 ? row.AdsReward : row.PurchaseReward;
            EXPECT_EQ(TextAt(view, Slot(static_cast<int>(i), "Stars")), "+" + std::to_string(stars));
            EXPECT_EQ(TextAt(view, Slot(static_cast<int>(i), "Fee")), "x" + std::to_string(row.EntranceFee));
        }
        EXPECT_EQ(TextAt(view, Slot(2, "DiaButton/Price")), std::to_string(row.Consume));

        ASSERT_TRUE(CanPress(view, Slot(0, "Button")));
        Press(view, Slot(0, "Button"));
        ASSERT_TRUE(RunUntilClosed(*launch));
        EXPECT_FALSE(launch->Manager().IsPanelHoldProgress);
        // The joystick gets a wait of its own, because it need not be back on in the same frame in
        // which the window closes.
        ASSERT_TRUE(launch->RunUntil([&] { return JoystickOn(*launch); }, kPopFrames));
    }
}

TEST_F(RoomUpgradeHudPlayTest, APreviewIsSavedAtOnceAndTheChoiceReplacesIt) {
    auto launch = Play();
    RoomController& room = RoomAt(*launch, 1, 1);
    // Read before the window opens, so that the later check measures only what this choice adds.
    // An empty list counts as 0 upgrades.
    const int upgrades = [&] {
        const std::vector<int>& list = launch->Manager().Model->UpGradesList();
        return list.empty() ? 0 : list[0];
    }();
    RoomUpgradeHudMediator& window = Open(*launch, room);
    const auto& view = *window.View();

    Press(view, Slot(1, "Icon"));
    EXPECT_EQ(SavedStyle(*launch, room), 2) << "saved at once";
    EXPECT_TRUE(room.View->InsideWalls->IsVariantShown(2));
    EXPECT_TRUE(At(view, Slot(1, "Chosen"))->activeSelf());
    Press(view, Slot(0, "Icon"));
    EXPECT_FALSE(At(view, Slot(1, "Chosen"))->activeSelf()) << "one mark at a time";
    EXPECT_TRUE(At(view, Slot(0, "Chosen"))->activeSelf());
    // Leaves style 2 as the saved preview, so that choosing slot 0 next has to overwrite it with
    // style 1. Without this press style 1 would already be saved and the check would prove
    // nothing.
    Press(view, Slot(1, "Icon"));

    Press(view, Slot(0, "Button"));
    EXPECT_EQ(SavedStyle(*launch, room), 1);
    EXPECT_EQ(room.Model->VisualIndex, 1);
    EXPECT_TRUE(room.View->InsideWalls->IsVariantShown(1));
    EXPECT_EQ(launch->Manager().Model->LoadPlaceLvl(room.Model->ID), 1);
    EXPECT_EQ(launch->Manager().Model->UpGradesList().at(0), upgrades + 1);
    // The choice is final although the window stays up for its animation. The buttons must go dead
    // at once, or a second press could choose or pay again.
    for (const char* part : {"Icon", "Button", "DiaButton"})
        EXPECT_FALSE(CanPress(view, Slot(2, part))) << part << ": nothing more to choose";
    EXPECT_TRUE(launch->IsOpen<RoomUpgradeHudMediator>()) << "it closes at the end of its animation";
    ASSERT_TRUE(RunUntilClosed(*launch));
    // Read again after closing, to show that the end of the animation doesn't bring the preview
    // back.
    EXPECT_EQ(SavedStyle(*launch, room), 1);
}

// A paid third style grants the level's advert stars: the surplus over the purchase stars is
// saved as video stars at once, all of them fly, the purchase stars count for the pass card.
struct RewardCase {
    // flown and pass are the star counts expected in the progress event, and videoStars is the
    // expected rise of the saved video stars. With rewards of 2 and 5, the third style flies 5,
    // counts 2 for the pass and saves 5 - 2 = 3.
    const char* name;
    int slot;
    const char* button;
    int flown;
    int pass;
    int videoStars;
};

TEST_F(RoomUpgradeHudPlayTest, TheThirdStyleTurnsItsExtraStarsIntoVideoStars) {
    UseChannel({{"advert", "complete"}});
    auto launch = Play();
    GameManager& level = launch->Manager();
    // A copy of the row, so the rewards can be set to known, different numbers without changing
    // the table's own row.
    Config::l_RoomLvlConfig row = *RoomAt(*launch, 1, 1).Model->Lvls[1];
    row.PurchaseReward = 2;
    row.AdsReward = 5;
    std::vector<std::tuple<int, int>> progress;
    auto listener = [&](Engine::Vector3, int stars, int pass) { progress.emplace_back(stars, pass); };
    level.ADD_GAME_PROGRESS += {this, listener};

    const RewardCase cases[] = {
        {"style 1, free", 0, "Button", 2, 2, 0},
        {"style 3 for pearls", 2, "DiaButton", 5, 2, 3},
        {"style 3 for an advert", 2, "Button", 5, 2, 3},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoomController& room = RoomAt(*launch, 1, 1);
        // Done on every pass and before Open, so that the window works from the edited copy.
        room.Model->Lvls[1] = &row;
        // The purse holds exactly the price: paying with pearls must empty it, and the free and
        // advert cases must leave it untouched.
        level.Model->SetPearl(row.Consume);
        progress.clear();
        // Video stars add up from case to case within the one launch, so each case compares with
        // its own starting count.
        const int video = level.Model->LoadStar(Config::StarType::Video);
        RoomUpgradeHudMediator& window = Open(*launch, room);
        Press(*window.View(), Slot(c.slot, c.button));
        ASSERT_TRUE(launch->RunUntil([&] { return !progress.empty(); }, kPopFrames));
        EXPECT_EQ(level.Model->LoadStar(Config::StarType::Video), video + c.videoStars);
        // Exactly one event per choice; a second one would count the stars twice.
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_EQ(progress[0], std::make_tuple(c.flown, c.pass));
        EXPECT_EQ(level.Model->Pearl(), std::string(c.button) == "DiaButton" ? 0 : row.Consume);
        ASSERT_TRUE(RunUntilClosed(*launch));
    }
    // The listener captures locals of this test by reference, so it is removed before they go out
    // of scope.
    level.ADD_GAME_PROGRESS -= {this, listener};
}

TEST_F(RoomUpgradeHudPlayTest, APaidStyleStaysOnOfferAfterTooFewPearlsOrAFailedAdvert) {
    UseChannel({{"advert", "fail"}});
    auto launch = Play();
    RoomController& room = RoomAt(*launch, 1, 1);
    launch->Manager().Model->SetPearl(0);
    RoomUpgradeHudMediator& window = Open(*launch, room);
    const auto& view = *window.View();

    Press(view, Slot(2, "DiaButton"));
    EXPECT_TRUE(launch->IsOpen<UI::Hud::CommonHintHubMediator>()) << "the toast says pearls are short";
    Press(view, Slot(2, "Button"));
    // The condition is never true, so this simply runs 30 frames and gives the failed advert time
    // to answer.
    launch->RunUntil([] { return false; }, 30);
    EXPECT_TRUE(launch->IsOpen<RoomUpgradeHudMediator>());
    // Style 0 is what the room had before, so the failed attempts didn't save style 3 even as a
    // preview.
    EXPECT_EQ(SavedStyle(*launch, room), 0) << "nothing chosen";
    EXPECT_TRUE(CanPress(view, Slot(2, "DiaButton")));
    EXPECT_TRUE(CanPress(view, Slot(2, "Button")));
    Press(view, Slot(1, "Button"));
    EXPECT_EQ(SavedStyle(*launch, room), 2) << "a free style still chooses";
    EXPECT_TRUE(RunUntilClosed(*launch));
}

TEST_F(RoomUpgradeHudPlayTest, ChoosingInRoomTwoOpensGuideStepSevenOnceThePopHasPlayed) {
    auto launch = Play();
    // Room 1 goes first as the counter-example: the same choice there must leave the step closed.
    // It also shows that the step isn't already open when room 2's turn comes.
    for (const int number : {1, 2}) {
        SCOPED_TRACE("room " + std::to_string(number));
        RoomController& room = RoomAt(*launch, number, 1);
        ASSERT_TRUE(room.View->MeshesHolder->GetComponent<Level::BooTween>()) << "the room pops";
        RoomUpgradeHudMediator& window = Open(*launch, room);
        Press(*window.View(), Slot(0, "Button"));
        EXPECT_FALSE(launch->Hub().IngIsGuidStep(RoomUpgradeHudMediator::GuideStepAfterUpgrade));
        ASSERT_TRUE(RunUntilClosed(*launch));
        // Runs a full pop length after the window has closed, so that room 1 gets as much time to
        // open the step as room 2 does.
        launch->RunUntil([] { return false; }, kPopFrames);
        EXPECT_EQ(launch->Hub().IngIsGuidStep(RoomUpgradeHudMediator::GuideStepAfterUpgrade), number == 2);
    }
}

TEST_F(RoomUpgradeHudPlayTest, AKillWhileTheWindowIsOpenKeepsTheLevelAndThePreviewedStyle) {
    // Kept outside the block because the room belongs to the first launch and can't be used once
    // that is gone.
    std::string id;
    {
        auto launch = Play();
        RoomController& room = RoomAt(*launch, 1, 1); // raised, not saved by anyone yet
        id = room.Model->ID;
        RoomUpgradeHudMediator& window = Open(*launch, room);
        Press(*window.View(), Slot(1, "Icon"));
    } // killed here, before any choice
    // The second launch knows only what the first one saved, so the level and style below must
    // have been stored by the time of the preview.
    auto again = Play();
    RoomController* room = again->Manager().FindRoomByNumber(1, 1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Model->ID, id);
    EXPECT_EQ(room->Model->Lvl, 1);
    EXPECT_EQ(room->Model->VisualIndex, 2);
    EXPECT_FALSE(again->IsOpen<RoomUpgradeHudMediator>());
}

TEST_F(RoomUpgradeHudPlayTest, WithoutStyleIconsTheUpgradeEndsAsAChoiceOfTheRoomsStyle) {
    auto launch = Play();
    RoomController& room = RoomAt(*launch, 1, 1);
    // Cleared before opening, so the window finds no style to offer and no slot is pressed in this
    // test. The upgrade has to finish by itself.
    room.View->InsideWalls->Icons.clear();
    std::vector<int> flown;
    auto listener = [&](Engine::Vector3, int stars, int) { flown.push_back(stars); };
    launch->Manager().ADD_GAME_PROGRESS += {this, listener};
    Open(*launch, room);
    ASSERT_TRUE(launch->RunUntil([&] { return !flown.empty(); }, 4 * kPopFrames));
    EXPECT_FALSE(launch->IsOpen<RoomUpgradeHudMediator>());
    EXPECT_TRUE(JoystickOn(*launch));
    EXPECT_EQ(launch->Manager().Model->LoadPlaceLvl(room.Model->ID), 1);
    EXPECT_EQ(SavedStyle(*launch, room), 0);
    // One entry only: the purchase stars fly once, and no advert stars are added. The saved style
    // stays at 0, the one the room already had.
    EXPECT_EQ(flown, std::vector<int>{room.Model->Lvls[1]->PurchaseReward});
    launch->Manager().ADD_GAME_PROGRESS -= {this, listener};
}

TEST_F(RoomUpgradeHudPlayTest, PayingARoomsUpgradeOpensTheWindowOnThatRoom) {
    {
        // Area 1 bought whole (rooms 1 to 3), stars and cash for the first room's upgrade.
        auto launch = Play();
        // This launch only prepares the saves. The test proper starts with the second launch,
        // which has to build the area from them.
        GameManager& level = launch->Manager();
        for (const int number : {2, 3})
            level.Model->SavePlaceIsPurchased(level.FindRoomByNumber(1, number)->Model->ID);
        level.Model->SaveStar(9);
        level.Model->SetCash(1000);
    }
    auto launch = Play();
    RoomController* room = launch->Manager().FindRoomByNumber(1, 1);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(launch->Manager().ContainsItem(room->ItemBuyUpdate())) << "the upgrade is on offer";
    // The pad is fired on every check until the window opens, as if the player kept standing
    // there.
    ASSERT_TRUE(launch->RunUntil([&] {
        room->ItemBuyUpdate()->FirePlayerOnItem(); // the player stands on the pad
        return launch->IsOpen<RoomUpgradeHudMediator>();
    }));
    // Here the level is raised by the real payment, not set by hand as RoomAt does.
    EXPECT_EQ(room->Model->Lvl, 1);
    // Takes the last of the additional windows. The static_cast isn't checked at run time, so it
    // relies on the upgrade window being the latest one opened.
    const auto* window = static_cast<const RoomUpgradeHudMediator*>(
        launch->Start()->Huds()->AdditionalAt(launch->Start()->Huds()->AdditionalCount() - 1));
    EXPECT_EQ(window->Room(), room);
    ASSERT_EQ(window->Slots().size(), 3u);
    // Slot 0 offers style 1, the first of the three styles of level 1, so the window was built
    // after the level went up.
    EXPECT_EQ(window->Slots()[0]->_index, 1);
}

} // namespace
} // namespace Game::Testing
