// Play tests of the character screen on the authored hotel 1: a power step paid with exactly
// the plates it costs and the income of the next guest the player checks in at the desk, and a
// skin bought, worn and put on the character when the screen closes.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/common/UnitView.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "engine/core/SceneObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "characters/common/UnitController.h"
#include "characters/player/PlayerIdleState.h"
#include "engine/nav/NavMeshAgent.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/LineController.h"
#include "places/common/ReceptionModel.h"
#include "places/common/RoomModel.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "progression/person/PersonHudMediator.h"
#include "progression/showcase/Role3DController.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::PersonHudMediator;

// Runs the character screen inside a real launch of hotel 1. Tests set plates, pearls or skins on
// the model, open the screen at a tab and press its buttons. They then close it and let the game
// run on, since some effects show only afterwards: the bonus at the next check-in and the rebuilt
// player.
class PersonPlayTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a hotel
    // that is past its guide.
    void SetUp() override { ASSERT_TRUE(launch.PlayHotelOnePastItsGuide()); }

    Domain::GameModel& Model() { return *launch.Manager().Model; }
    PersonHudMediator* Open(int tab) {
        auto* window = LoadResourceController::GetInstance().OpenWindow<PersonHudMediator>(tab);
        // The condition is never true, so RunUntil goes through all 90 steps, 1.5 seconds at 60 a
        // second.
        launch.RunUntil([] { return false; }, 90); // the opening animation
        return window;
    }
    // Plain waiting, with seconds turned into steps at 60 a second: 1.5 becomes 90. A fraction of
    // a step is cut off.
    void Run(float seconds) { launch.RunUntil([] { return false; }, static_cast<int>(seconds * 60.0f)); }
    // The player put down at a point and coming to a stand there, as after a walk: the state it
    // was in (standing on a pad of the spawn point) is left, as the joystick would leave it.
    void StandAt(Engine::Vector3 at) {
        Level::PlayerController& player = *launch.Manager().Player;
        player.View->transform().SetPosition(at);
        // The navigation agent keeps its own position and would draw the player back, so it is
        // moved as well.
        if (auto agent = player.View->gameObject().GetComponent<Engine::NavMeshAgent>()) agent->Warp(at);
        player.SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(PersonPlayTest, AStepWithExactlyItsPlatesRaisesTheLevelAndTheNextCheckInPaysTheBonus) {
    Model().SetFamePlate(3); // the first step's price
    // A known starting bonus: the step adds 0.05 to it, which gives the 0.55 checked here and used
    // again at the desk.
    Model().PersonPowerAndPifuStorage().addition_Income = 0.5f;
    PersonHudMediator* window = Open(0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->View()->_useUpButton->IsInteractable());
    window->View()->_useUpButton->onClick.Invoke();
    EXPECT_EQ(Model().FamePlate(), 0);
    EXPECT_EQ(Model().LoadPersonLvl(), 2);
    EXPECT_FLOAT_EQ(Model().PersonPowerAndPifuStorage().addition_Income, 0.55f);
    EXPECT_TRUE(window->isUpIng);
    // Waits out the line animation, during which isUpIng stays set, so that the screen is ready to
    // be closed.
    Run(1.6f);
    EXPECT_FALSE(window->isUpIng) << "the line animation ends at once on an income step";
    EXPECT_EQ(window->powerUp_NeedNum, 5) << "the next step's price";
    window->View()->_closeButton->onClick.Invoke();
    Run(1.0f);
    ASSERT_FALSE(LoadResourceController::GetInstance().IsWindowOpen<PersonHudMediator>());

    // The next guest served at the desk by the player pays the room's fee and the bonus on it.
    Level::ReceptionController& reception = *launch.Manager().Reception;
    ASSERT_FALSE(reception.Items().empty());
    ASSERT_FALSE(reception.Lines().empty());
    Level::LineController& queue = *reception.Lines().front();
    // Up to 30 seconds for a guest to reach the front of the queue and stand still. A guest still
    // walking would not be ready for check-in.
    ASSERT_TRUE(launch.RunUntil([&] { return queue.GetFirstCustomer() && queue.GetFirstCustomer()->IsIdle; }, 1800))
        << "a guest waits at the desk";
    Level::UnitController* guest = queue.GetFirstCustomer();
    // The desk's cash is read just before the player steps up, so the difference holds this one
    // payment.
    const int before = reception.Model->Cash;
    StandAt(reception.Items().front()->Transform()->position());
    // The map gets its entry for the guest when a room is assigned, which marks the check-in as
    // done and tells which room's fee to expect.
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Manager().CustomerRoomMap.count(guest) == 1; }, 600))
        << "the player checks the guest in";
    const int fee = launch.Manager().CustomerRoomMap.at(guest)->Model->EntranceFee;
    // The bonus is cut to whole cash before it is added. A fee of 30 would bring 30 + 16 = 46, as
    // 30 x 0.55 is 16.5.
    EXPECT_EQ(reception.Model->Cash - before, fee + static_cast<int>(std::trunc(fee * 0.55f)));
}

TEST_F(PersonPlayTest, BuyingAndWearingSkinTwoRebuildsThePlayerFromItsTemplateOnClosing) {
    // Exactly the price of skin 2, so the purse has to end at 0.
    Model().SetPearl(50);
    int switched = 0;
    // The address of the counter is the listener's key, used again to remove it. The listener also
    // writes to this local variable, so it must be removed before the test returns.
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_AlreadySwitchPifu, &switched,
                                             [&switched](const std::any&) { ++switched; });
    PersonHudMediator* window = Open(PersonHudMediator::SkinTab);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->_slots_pifu.empty());
    EXPECT_EQ(window->_slots_pifu[0]->Config->Id, 1) << "the owned skin comes first";
    EXPECT_EQ(window->pifuview, window->_slots_pifu[0]);
    EXPECT_FALSE(window->View()->_buyButton->gameObject().activeSelf()) << "no skin chosen yet";

    // The preview: the character showcase's picture, showing the worn skin's model.
    Engine::Ref<UI::Hud::Role3DController> showcase =
        Engine::SceneObject::FindObjectOfType<UI::Hud::Role3DController>(true);
    ASSERT_TRUE(showcase);
    EXPECT_EQ(window->View()->_rolerayImg->texture, "RoleTexture");
    EXPECT_TRUE(showcase->_build->activeInHierarchy());
    // The models are indexed from 0, so skin 1 is at index 0 and skin 2 at index 1.
    EXPECT_TRUE(showcase->_showRoleArray[0]->activeSelf());

    // Choosing a skin changes only the preview and brings up the buy button. Nothing is paid until
    // the dialog is confirmed.
    window->_slots_pifu[1]->_button->onClick.Invoke();
    ASSERT_EQ(window->pifuview->Config->Id, 2);
    EXPECT_TRUE(showcase->_showRoleArray[1]->activeSelf()) << "the chosen skin's model";
    EXPECT_FALSE(showcase->_showRoleArray[0]->activeSelf());
    ASSERT_TRUE(window->View()->_buyButton->gameObject().activeInHierarchy());
    window->View()->_buyButton->onClick.Invoke();
    Engine::Ref<UI::Hud::AffirmHudView> dialog = Engine::SceneObject::FindObjectOfType<UI::Hud::AffirmHudView>();
    ASSERT_TRUE(dialog);
    // One confirmation both buys and wears the skin: the pearls go, the skin joins the owned list
    // and becomes the current one.
    dialog->AffirmButton()->onClick.Invoke();
    EXPECT_EQ(Model().Pearl(), 0);
    EXPECT_EQ(Model().PiFuId(), 2);
    EXPECT_EQ(Model().PersonPowerAndPifuStorage().PersonPifuList, (std::vector<int>{1, 2}));
    EXPECT_EQ(switched, 0) << "the character changes only when the screen closes";

    // Closing is what applies the skin: the change event comes once, and the player is built anew
    // from the template of skin 2.
    window->View()->_closeButton->onClick.Invoke();
    Run(1.2f);
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_AlreadySwitchPifu, &switched);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(showcase->_build->activeSelf()) << "off again once the screen is closed";
    ASSERT_NE(launch.Manager().Player, nullptr);
    // rfind with position 0 tests only the start of the name, so a suffix added to the template's
    // name does no harm.
    EXPECT_EQ(launch.Manager().Player->View->gameObject().name.rfind("Player2", 0), 0u)
        << launch.Manager().Player->View->gameObject().name;
}

// A skin table of `count` rows: skin 1 free, the others 50 pearls each.
std::string SkinRows(int count) {
    std::string csv =
        "Id,Uid,Type,Name,RoleLv,UpValue,NeedCode1,NeedCount1,NeedCode2,NeedCount2,TypeAddition,Style,"
        "DescExtractColor,DescExtract,Desc\n";
    // Each row has to match the 15 columns of the header. For id 2 it reads
    // 2,2,Buy,skin2,0,0,Pearl,50,None,0,0,None,green,,skin, with the column before the last left
    // empty.
    for (int id = 1; id <= count; ++id)
        csv += std::to_string(id) + "," + std::to_string(id) + (id == 1 ? ",Free" : ",Buy") + ",skin" +
               std::to_string(id) + ",0,0," + (id == 1 ? "None,0" : "Pearl,50") +
               ",None,0,0,None,green,,skin\n";
    return csv;
}

TEST_F(PersonPlayTest, EveryOpeningShowsOneCellPerSkinInDisplayOrderReusingTheCellsOfEarlierOpenings) {
    // Loads a table of the given size, opens the skin tab, notes its cells and what is visible,
    // and closes it again. It returns both lists, so the openings can be compared with one
    // another.
    auto openAndClose = [this](int skins) {
        Config::l_PersonPifuConfig::LoadFromCSV(SkinRows(skins));
        PersonHudMediator* window = Open(PersonHudMediator::SkinTab);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // lambda that returns one.
        EXPECT_NE(window, nullptr);
        // A copy of the references, so the same cells can still be looked at after the screen has
        // closed.
        std::vector<Engine::Ref<UI::Hud::personPifuView>> cells = window->_slots_pifu;
        // What the container shows: its active cells, top to bottom.
        std::vector<int> shown;
        Engine::Transform& container = *window->View()->_containerPifu;
        for (int i = 0; i < container.childCount(); ++i) {
            Engine::Ref<UI::Hud::personPifuView> cell =
                container.GetChild(i).GetComponent<UI::Hud::personPifuView>();
            // Spare cells of a larger earlier opening stay in the container but are inactive, so
            // only active ones count as shown.
            if (cell && cell->gameObject().activeSelf()) shown.push_back(cell->Config->Id);
        }
        window->View()->_closeButton->onClick.Invoke();
        Run(1.0f);
        for (const auto& cell : cells)
            EXPECT_TRUE(cell && !cell->gameObject().activeSelf()) << "kept, hidden";
        return std::pair{cells, shown};
    };
    // Skin 4 is owned out of turn, which sets the display order apart from the order of ids: 1, 4,
    // then 2, 3, 5.
    Model().PersonPowerAndPifuStorage().PersonPifuList = {1, 4};

    const auto [first, firstShown] = openAndClose(5);
    EXPECT_EQ(firstShown, (std::vector<int>{1, 4, 2, 3, 5})) << "owned skins first";
    // Skin 4 is still owned but is not in a table of three rows, so it gets no cell.
    const auto [fewer, fewerShown] = openAndClose(3);
    EXPECT_EQ(fewerShown, (std::vector<int>{1, 2, 3}));
    // Cells are reused by position and not by skin: the second cell showed skin 4 at the first
    // opening and shows skin 2 now.
    EXPECT_EQ(fewer, std::vector(first.begin(), first.begin() + 3)) << "the cells of the first opening";
    const auto [more, moreShown] = openAndClose(7);
    EXPECT_EQ(moreShown, (std::vector<int>{1, 4, 2, 3, 5, 6, 7}));
    // Seven skins take the five earlier cells in their old order, including the two hidden at the
    // second opening, and only then new ones.
    EXPECT_EQ(std::vector(more.begin(), more.begin() + 5), first) << "two more cells made, the others reused";
}

} // namespace
} // namespace Game::Testing
