// Play tests of the world map on the authored hotels: the elevator's pad opens the map, its
// flight unlocks the next hotel and saves it, a tap on that hotel opens its card and the card
// travels there.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/common/UnitView.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/HudButtonMode.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "places/common/ItemController.h"
#include "places/elevator/ElevatorController.h"
#include "progression/map/Map3DController.h"
#include "progression/map/MapHudMediator.h"
#include "progression/map/MapPopHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::Map3DController;
using UI::Hud::MapHudMediator;
using UI::Hud::MapPopHudMediator;

// Plays hotel 1 with its elevator, puts the player on the travel pad and then follows the journey
// through the open windows, the unlocked list and the scene that gets loaded. The helpers are
// steps of that journey and are called in the order they stand.
class MapPlayTest : public ::testing::Test {
protected:
    // Tap installs its own input source in the static Input, which would otherwise carry over into
    // the next test.
    ~MapPlayTest() override { Engine::Input::Reset(); }

    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    // Looks the stage up by name on each call and gives null when it is not there, so callers
    // assert the result.
    static Engine::Ref<Map3DController> Map() {
        Engine::Ref<Engine::GameObject> stage = Engine::GameObject::Find("3DShow");
        return stage ? stage->GetComponentInChildren<Map3DController>(true) : nullptr;
    }
    // Hotel 1 past its guide, with its elevator bought: its travel pad is offered.
    void PlayHotelOneWithItsElevator() {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        Domain::GameModel& model = *launch.Manager().Model;
        using Utilities::MathUtil;
        // The purchases and the level are saved first and the hotel is loaded afterwards, so that
        // the new scene is built with the elevator in it.
        model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, Config::EntityType::Area, 7));
        model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, Config::EntityType::Elevator, 2));
        model.SaveLvl(8);
        ASSERT_TRUE(launch.LoadHotel(1));
        // StandOnTheTravelPad dereferences both the elevator and its hud item without checking
        // them.
        ASSERT_NE(launch.Manager().Elevator, nullptr);
        ASSERT_NE(launch.Manager().Elevator->ShowHudItem(), nullptr);
    }
    // The idle player on the elevator's travel pad.
    void StandOnTheTravelPad() {
        GameManager& manager = launch.Manager();
        Level::PlayerController& player = *manager.Player;
        // Moves the view straight onto the pad instead of walking there; the idle state is entered
        // afterwards, so it begins with the player already in place.
        player.View->transform().SetPosition(manager.Elevator->ShowHudItem()->Transform()->position());
        player.SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    }
    // Turns the point into a one-line input script. A script that does not parse fails the test
    // with the parser's message; otherwise the input source takes over the parsed events.
    void Tap(Engine::Vector3 screenPoint) {
        auto script = Engine::ScriptedInput::Parse("0 tap 0 " + std::to_string(screenPoint.x) + " " +
                                                   std::to_string(screenPoint.y) + "\n");
        ASSERT_TRUE(script.ok()) << script.error;
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(MapPlayTest, TheElevatorPadFliesToTheNextHotelUnlocksItAndItsCardTravelsThere) {
    PlayHotelOneWithItsElevator();
    StandOnTheTravelPad();
    ASSERT_TRUE(launch.RunUntil([] { return Huds().IsAdditionalHud<MapHudMediator>(); }, 60));
    // A reference into the model, so the check after the flight sees the changed list without
    // fetching it again.
    const std::vector<int>& unlocked = launch.Manager().Model->HotelList();
    EXPECT_EQ(unlocked, std::vector<int>{1}) << "unlocked only at the flight's end";

    // The flight from hotel 1 to hotel 2 takes three seconds; two more frames let its end be
    // handled.
    launch.RunUntil([] { return false; }, 3 * 60 + 2);
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
    // Looks at the stored text rather than the model, since the model would show the unlock even
    // if it had not been saved.
    EXPECT_NE(Engine::PlayerPrefs::GetString("Trovask_Manager").find("\"HotelList\":[1,2]"), std::string::npos)
        << "the unlock is saved at once";
    Engine::Ref<Map3DController> map = Map();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isCanInput);

    // A tap where hotel 2 stands on the map's picture opens its card.
    const Engine::Vector3 hotelTwo = map->mapCamera->WorldToScreenPoint(map->MapObjs[1]->transform().position());
    Tap(hotelTwo);
    ASSERT_TRUE(launch.RunUntil([] { return Huds().IsAdditionalHud<MapPopHudMediator>(); }, 10));
    // The card's hotel, not the played one: hotel 1 is still running at this point.
    EXPECT_EQ(LoadResourceController::OpeningHotel, 2);

    // The newest window is the last one. The count cannot be zero here, because the wait above has
    // just seen the card open; the cast gives null if something else lies on top.
    const auto* card = dynamic_cast<const MapPopHudMediator*>(Huds().AdditionalAt(Huds().AdditionalCount() - 1));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->View()->JoinButton);
    launch.RunUntil([] { return false; }, 40); // the card's opening animation
    card->View()->JoinButton->onClick.Invoke();
    // Up to ten seconds at 60 frames each for the scene change; the wait ends as soon as hotel 2
    // is playing.
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(2); }, 60 * 10));
    EXPECT_EQ(launch.Manager().Model->Hotel(), 2);
    EXPECT_EQ(LoadResourceController::OpeningHotel, 2) << "the purse is Cash2";
    EXPECT_FALSE(Huds().IsAdditionalHud<MapHudMediator>());
}

// The reset's rewards, stage and cleared upgrades reach the store in one commit: a run that dies
// before it has none of them, one that gets past it all of them, and the rewards come once.
TEST(PrestigeResetPlayTest, TheResetGrantsItsRewardsOnceStoresTheNextStageAndReloadsAllOrNothing) {
    // `data` is the folder the game runs on; `crashed` receives a copy of it taken in the middle
    // of the reset.
    TestSupport::TempDataFolder data, crashed;
    // Kept outside the block below, because the balances are needed after the first launch is
    // gone.
    struct Before {
        int pearls, plates;
    } before{};
    {
        // Lives only in this block, so it is destroyed before the loop at the end starts new
        // launches on the folders.
        TestSupport::HotelLaunch launch(data.path());
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        Domain::GameModel& model = *launch.Manager().Model;
        model.SaveLvl(8); // stage 1's cap
        // A value that tells the two outcomes apart: 3 survives if the reset was not stored, and 0
        // shows that it was.
        model.UpGradesList() = {3};
        // Stored before the reset begins, so the copied folder holds this starting point.
        model.Save();
        before = {model.Pearl(), model.FamePlate()};

        Managers::HudManager& huds = *LoadResourceController::GetInstance().mHudManager;
        // No map tap leads to this card, so the hotel is set by hand before the card is shown.
        LoadResourceController::OpeningHotel = 1;
        MapPopHudMediator* card = huds.ShowAdditional<MapPopHudMediator>(1);
        ASSERT_NE(card, nullptr);
        launch.RunUntil([] { return false; }, 40);
        ASSERT_TRUE(card->View()->WangGroup->activeInHierarchy());
        ASSERT_TRUE(card->View()->WangButon->IsInteractable());
        card->View()->WangButon->onClick.Invoke();
        launch.RunUntil([] { return false; }, 70); // the switch to the confirmation panel
        // The run is "killed" once the fame plates are granted: what the store holds then is
        // what a restart would find.
        bool killed = false;
        // The address of `killed` serves as the listener's key, so the same address removes it
        // below. The copy is made inside the handler, while the confirming click is still being
        // processed.
        Events::EventManager::Instance().onEvent(
            Config::ConstConfig::Event_BtnHudButton, &killed, [&](const std::any& payload) {
                const auto* mode = std::any_cast<Config::HudButtonMode>(&payload);
                // The cast gives null for a payload of another type. Only the first event of the
                // Person type counts: a later copy would overwrite the mid-reset state with a
                // newer one.
                if (killed || mode == nullptr || mode->type != Config::ButtonType::Person) return;
                killed = true;
                std::filesystem::copy(data.path(), crashed.path(),
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
            });
        Engine::Ref<Engine::Button> confirm = card->View()->Btnupjoin;
        confirm->onClick.Invoke();
        // The second press checks that the rewards come once: pearls must rise by 10 and plates by
        // 5, not by twice that.
        confirm->onClick.Invoke();
        // Removed before the assertions that can leave the block, since the handler refers to its
        // locals.
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_BtnHudButton, &killed);
        // Without a copy the first case below would run on a folder that says nothing about the
        // reset.
        ASSERT_TRUE(killed);
        ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }, 60 * 10));
        EXPECT_EQ(launch.Manager().Model->LoadPrestige(1), 2) << "reloaded at the next stage";
    }
    struct Case {
        const char* run;
        const std::filesystem::path& folder;
        int stage, upgrades, pearls, plates;
    };
    // The killed run must still have stage 1, upgrade 3 and the old balances. The finished one has
    // stage 2, upgrade 0 and both rewards. A mixture in either row means the reset was stored in
    // parts.
    const Case cases[] = {
        {"killed inside the reset", crashed.path(), 1, 3, before.pearls, before.plates},
        {"past the reset", data.path(), 2, 0, before.pearls + 10, before.plates + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // A fresh launch on each folder, so the values compared come from the store and not from
        // the earlier run's memory.
        TestSupport::HotelLaunch launch(c.folder);
        ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
        Domain::GameModel& model = *launch.Manager().Model;
        EXPECT_EQ(model.LoadPrestige(1), c.stage);
        // An empty list has to stop the test here, because the next line reads its first entry.
        ASSERT_FALSE(model.UpGradesList().empty());
        EXPECT_EQ(model.UpGradesList()[0], c.upgrades);
        EXPECT_EQ(model.Pearl(), c.pearls);
        EXPECT_EQ(model.FamePlate(), c.plates);
    }
}

} // namespace
} // namespace Game::Testing
