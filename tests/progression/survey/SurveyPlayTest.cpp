// Play test of the survey in the real launch: in hotel 1 past its guide, the player buys room 3
// on its pad, which asks the room's question; an answer pays its pearls, and the answer and the
// pearls are kept across a restart, never asked or paid again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerView.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "places/common/ItemController.h"
#include "places/common/RoomModel.h"
#include "places/room/RoomController.h"
#include "progression/survey/SurveyHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::ComAwardHudMediator;
using UI::Hud::SurveyHudMediator;

// Plays the survey through the launched game instead of a window fixture. The folder in data
// outlives launch, which is built from its path, and the save in it carries the answer and the
// pearls over the second LoadHotel.
class SurveyPlayTest : public ::testing::Test {
protected:
    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    template <class T> static T* Window() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const T*>(Huds().AdditionalAt(i))) return const_cast<T*>(window);
        return nullptr;
    }
    Domain::GameModel& Model() const { return *launch.Manager().Model; }
    // Looks a room up by its number among the running hotel's rooms. It throws when there is none,
    // because a reference cannot say "not found".
    Level::RoomController& Room(int number) const {
        for (Level::RoomController* room : launch.Manager().Rooms)
            if (room->Model->Number == number) return *room;
        throw std::runtime_error("no room " + std::to_string(number));
    }
    // Hotel 1 past its guide with rooms 1 and 2 bought (room 2's star earned) and the price of
    // room 3 in the purse.
    void PlayUpToRoomThree() {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        // The purchase, the star and the cash go into the model and are saved before LoadHotel, so
        // the hotel is built with room 2 bought and room 3 next in line.
        Model().SavePlaceIsPurchased(Utilities::MathUtil::GenerateEntityID(
            1, 1, Config::EnumName(Config::EntityType::Room), 2));
        Model().SaveStar(1);
        Model().SetCash(1000);
        Model().Save();
        ASSERT_TRUE(launch.LoadHotel(1));
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(SurveyPlayTest, BuyingRoomThreeAsksItsQuestionAndTheAnswerPaysOnceForGood) {
    PlayUpToRoomThree();
    Level::RoomController& room = Room(3);
    // Room 3's pad has to be among the manager's items before the player is put on it.
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Manager().ContainsItem(room.ItemBuyUpdate()); }, 300))
        << "room 3 is offered";
    launch.Manager().Player->GetPlayerView()->SetPosition(room.ItemBuyUpdate()->Transform()->position());
    // Up to 1800 frames, which is 30 seconds at 60 frames a second, for the price to be paid on
    // the pad.
    ASSERT_TRUE(launch.RunUntil([&] { return room.Model->IsPurchased; }, 60 * 30)) << "paid on its pad";
    ASSERT_TRUE(launch.RunUntil([] { return Window<SurveyHudMediator>() != nullptr; }, 5))
        << "the purchase asks at once";
    SurveyHudMediator& survey = *Window<SurveyHudMediator>();
    EXPECT_EQ(survey.SurveyConfig.PreRoom, room.Config->Id);
    // The balance is read before the answer. The reward and the ids are copied as well, since
    // survey refers to a window that is gone once it closes and the room belongs to the hotel
    // loaded before the restart.
    const int pearls = Model().Pearl();
    const int reward = survey.SurveyConfig.AwardCount;
    const int question = survey.SurveyConfig.Id;
    const int roomId = room.Config->Id;
    // With a reward of 0, the checks for a single payment would pass even if nothing were paid.
    ASSERT_GT(reward, 0);

    // The condition is never true, so this is a plain wait of 40 frames and its false result is
    // ignored.
    launch.RunUntil([] { return false; }, 40); // the window has risen
    survey.View()->AnswerB->OnPointerClick({});
    ASSERT_TRUE(survey.View()->_sureButton->IsInteractable());
    survey.View()->_sureButton->onClick.Invoke();
    EXPECT_EQ(Model().Pearl(), pearls + reward);
    ComAwardHudMediator* award = Window<ComAwardHudMediator>();
    ASSERT_NE(award, nullptr) << "the award window shows the pearls";
    award->View()->_sureButton->onClick.Invoke();
    // Both windows must be gone before the balance is read again, so that a payment made while
    // either one closes would be caught.
    ASSERT_TRUE(launch.RunUntil(
        [] { return Window<SurveyHudMediator>() == nullptr && Window<ComAwardHudMediator>() == nullptr; }, 120));
    EXPECT_EQ(Model().Pearl(), pearls + reward) << "paid once";

    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(Model().Pearl(), pearls + reward);
    EXPECT_EQ(Model().SurveyList(), (std::vector<int>{question}));
    // Room 3 is bought already, so the hub is asked directly with the same room id. The answer
    // loaded from the save must be enough to keep the window shut.
    LoadResourceController::GetInstance().RefActionBtn_Survey(roomId);
    EXPECT_EQ(Window<SurveyHudMediator>(), nullptr) << "an answered question is not asked again";
}

} // namespace
} // namespace Game::Testing
