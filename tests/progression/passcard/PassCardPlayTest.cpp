// Play test of the pass card in the real launch of hotel 1 past its guide: a room bought by the
// player sends pass icons with its stars to the pass-card button, and their points level the
// card; the free reward of the level is claimed in the window the button opens, and the purse
// holds it on disk while its coins are still flying.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/ButtonType.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StatusLine.h"
#include "engine/device/LocalClock.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "places/common/ItemController.h"
#include "places/room/RoomController.h"
#include "places/room/RoomReadyToPurchaseState.h"
#include "progression/passcard/AdsVerPassCardHudMediator.h"
#include "progression/passcard/PassCardButtonitem.h"
#include "services/LoadResourceController.h"
#include "services/hud/GamePlayButtonView.h"
#include "services/hud/GamePlayHudView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Config::ButtonType;
using UI::Hud::AdsVerPassCardHudMediator;

// A December day inside the shipped pass-card season.
struct SeasonDay {
    // The parsed time is dereferenced without a check, so the text must stay a valid local time.
    SeasonDay() { Engine::LocalClock::Pin(*Engine::LocalClock::ParseLocal("2026-12-20 10:00:00")); }
    ~SeasonDay() { Engine::LocalClock::Unpin(); }
};

// Plays the pass card in a real launch, with no window fixture: rooms, player, button and window
// are looked up in the running game. The lookups return null while their object is missing, so a
// test can poll them or assert on them.
class PassCardPlayTest : public ::testing::Test {
protected:
    GameManager& Manager() const { return launch.Manager(); }
    Config::PassCardStorage& Card() const { return Manager().Model->PassCardStorage(); }
    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    static const AdsVerPassCardHudMediator* Window() {
        // Searches the whole stack of open windows and not a fixed index, since the running game
        // may have others open. Null means the pass card is not open yet.
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (const auto* window = dynamic_cast<const AdsVerPassCardHudMediator*>(Huds().AdditionalAt(i)))
                return window;
        return nullptr;
    }
    static UI::Hud::GamePlayButtonView* PassButton() {
        // Inactive objects are searched too, so the button is found even while it is hidden and
        // the test can wait for it to appear.
        auto hud = Engine::SceneObject::FindObjectOfType<UI::Hud::GamePlayHudView>(true);
        if (!hud) return nullptr;
        for (const auto& button : hud->FunctionButtons)
            if (button && button->_buttonType == ButtonType::PassCard) return button.Get();
        return nullptr;
    }
    // The first room whose current state offers it for sale, or null when there is none.
    Level::RoomController* RoomForSale() const {
        for (Level::RoomController* room : Manager().Rooms)
            if (dynamic_cast<Level::Room::RoomState::RoomReadyToPurchaseState*>(room->CurrentState()) != nullptr)
                return room;
        return nullptr;
    }
    void StandAt(Engine::Vector3 at) {
        Level::PlayerController& player = *Manager().Player;
        player.View->transform().SetPosition(at);
        // The agent is warped along with the transform. Left at its old place, it would pull the
        // player back there.
        if (auto agent = player.View->gameObject().GetComponent<Engine::NavMeshAgent>()) agent->Warp(at);
        player.SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
    }
    // The purse of hotel 1 as the disk holds it, read apart from the game's own store.
    int StoredCash() const {
        auto store = Engine::PrefsStore::Open(data.path() / Engine::PlayerPrefs::FileName);
        const auto* value = store ? store->Find(Manager().Model->GetKey("Cash1")) : nullptr;
        // -1 stands for a missing file or key. The purse never compares equal to it here, so an
        // unsaved reward fails the check.
        return value ? std::get<int>(*value) : -1;
    }

    // The order of these three matters. The clock is pinned before the launch reads the date, and
    // the folder exists before the launch takes its path. Destruction runs in reverse, so the game
    // ends before its folder and the pinned day go.
    SeasonDay day;
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(PassCardPlayTest, ABoughtRoomsPassIconsLevelTheCardAndAClaimedRewardIsOnDiskBeforeItLands) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    UI::Hud::GamePlayButtonView* button = PassButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(launch.RunUntil([&] { return button->gameObject().activeSelf(); }, 300)) << "the season runs";

    // One point short of level 2.
    const std::vector<const Config::l_PassCardConfig*> levels = Config::l_PassCardConfig::Levels();
    ASSERT_GE(levels.size(), 2u);
    // A single point now completes level 1, so the first pass icon to land is enough for the
    // level-up.
    Card().guangNow = levels[0]->LevelPrice - 1;
    // The running total is compared and not guangNow, which starts again when a level is passed.
    const int pointsBefore = Card().guangAll;
    Manager().Model->SetCash(5000);

    Level::RoomController* room = RoomForSale();
    ASSERT_NE(room, nullptr);
    // The player pays by standing on the room's purchase spot, so from here on the running game
    // does the buying out of the 5000 cash.
    StandAt(room->ItemBuyUpdate()->Transform()->position());
    // The limit is in steps at 60 a second: 20 seconds for the purchase, and 10 for the icons
    // below.
    ASSERT_TRUE(launch.RunUntil([&] { return room->Model->IsPurchased; }, 60 * 20));
    ASSERT_TRUE(launch.RunUntil([&] { return Card().lvl == 2; }, 60 * 10)) << "a pass icon landed";
    EXPECT_GE(Card().guangAll - pointsBefore, 1);
    EXPECT_EQ(Card().guangAll - pointsBefore, room->Model->PurchaseProgressReward) << "one point per star";
    // Takes the player off the purchase spot before the button and the window are checked.
    StandAt({0.0f, 0.0f, 0.0f});
    auto progress = button->gameObject().GetComponent<UI::Hud::PassCardButtonitem>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->_passlv->text, "2") << "the button shows the new level";
    EXPECT_NE(Engine::StatusLine::Compose(0, 0.0).find(" pass 2 "), std::string::npos) << "the status line";
    // The expected fill is worked out from the card's own points and the price of level 2, so it
    // holds however many stars the room gave.
    EXPECT_FLOAT_EQ(progress->_imgFill->fillAmount(),
                    static_cast<float>(Card().guangNow) / static_cast<float>(levels[1]->LevelPrice));

    ASSERT_TRUE(button->_thisButton);
    button->_thisButton->onClick.Invoke();
    ASSERT_TRUE(launch.RunUntil([] { return Window() != nullptr; }, 60));
    const UI::Hud::PassCardList& list = Window()->List();
    UI::Hud::PassCardItemItemView& free = *list.Slots().back()->_itemView1; // level 1, at the bottom
    ASSERT_TRUE(free.CanClaim());
    ASSERT_EQ(free.AwardConfig.AwardCode, Config::AwardType::Cash);
    // Read after the room is paid for and right before the claim, so the difference is the reward
    // alone.
    const int cash = Manager().Model->Cash();
    free._buttonGet->onClick.Invoke();
    EXPECT_EQ(Manager().Model->Cash(), cash + free.AwardConfig.AwardCount);
    EXPECT_EQ(StoredCash(), cash + free.AwardConfig.AwardCount) << "on disk while the coins fly";
    // Claims are stored by the row's Id and not by its level number.
    EXPECT_EQ(Card().freeCards, std::vector<int>{levels[0]->Id});

    Huds().ClearAdditional(); // as a hotel switch closes the windows before the level goes
    // Loading the hotel again shows that the level and the claim outlast the level they were
    // earned in.
    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(Card().lvl, 2);
    EXPECT_EQ(Card().freeCards, std::vector<int>{levels[0]->Id});
}

} // namespace
} // namespace Game::Testing
