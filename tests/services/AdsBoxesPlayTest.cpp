// Play tests of the advert prize boxes on the authored hotels: a box of each kind is offered near
// the player in a bought area within its countdown, the player walks onto it, the advert boost
// window opens, the advert is watched and the prize works in play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/camera/CameraController.h"
#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/common/RunBrotherUnitView.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/AdsType.h"
#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "framework/core/MathUtil.h"
#include "framework/ui/HudManager.h"
#include "places/area/AreaController.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemAdsBoxView.h"
#include "places/common/ItemUtilityView.h"
#include "places/utility/UtilityController.h"
#include "characters/common/UnitController.h"
#include "services/LoadResourceController.h"
#include "services/hud/AdsCashPropMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::AdsType;
using Game::Config::EntityType;
using Game::Level::ItemAdsBoxView;
using Game::UI::Hud::AdsCashPropMediator;
using Utilities::MathUtil;

// Frames in one second of play. RunUntil takes its limit in frames, so limits here are written as
// seconds times this.
constexpr int kFps = 60;

// Takes an advert box from its offer to its prize in the launched game. A test calls PlayHotelOne
// first, then StepOnAnOfferedBox to open the window, reads what it wants to compare, and calls
// TakeTheBoost. launch is a pointer because the settings file has to be in the data folder before
// the game starts, and data is declared first so that the folder outlives the game.
class AdsBoxesPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Adverts are watched to their end on the local channel SDK.
        Engine::Files::WriteText(data.path() / "settings.json",
                                 nlohmann::json{{"channel", {{"advert", "complete"}, {"share", "success"}}}}.dump());
    }
    static std::string Id(EntityType type, int number) { return MathUtil::GenerateEntityID(1, 1, type, number); }
    Game::GameManager& Manager() const { return launch->Manager(); }
    static Game::LoadResourceController& Hub() { return TestSupport::HotelLaunch::Hub(); }

    // Hotel 1 past its guide, with what `save` adds to the save, loaded again.
    void PlayHotelOne(const std::function<void(Game::Domain::GameModel&)>& save = {}) {
        launch = std::make_unique<TestSupport::HotelLaunch>(data.path());
        ASSERT_TRUE(launch->PlayHotelOnePastItsGuide());
        if (save) {
            // The changes go into the running model and take effect when the hotel is loaded
            // again. Pointers and references to the level should therefore be taken after this
            // method returns.
            save(*Manager().Model);
            ASSERT_TRUE(launch->LoadHotel(1));
        }
    }
    // The views belong to the level and are given in the manager's order, whether shown or hidden.
    std::vector<ItemAdsBoxView*> BoxesOf(AdsType type) const {
        std::vector<ItemAdsBoxView*> found;
        for (ItemAdsBoxView* box : Manager().AdsBoxViews)
            if (box->GetAdsType() == type) found.push_back(box);
        return found;
    }
    ItemAdsBoxView* ShownBox(AdsType type) const {
        // Boxes stay inactive until they are offered, so the first active one is the offer. Null
        // means that this kind has none at the moment.
        for (ItemAdsBoxView* box : BoxesOf(type))
            if (box->gameObject().activeInHierarchy()) return box;
        return nullptr;
    }
    // The player put down at a point, standing.
    void StandAt(Engine::Vector3 at) {
        Game::Level::PlayerController& player = *Manager().Player;
        // The transform and the navigation agent are both moved, so that the agent does not go on
        // from the old spot. The idle state then ends whatever the player was doing.
        player.View->transform().SetPosition(at);
        if (auto agent = player.View->gameObject().GetComponent<Engine::NavMeshAgent>()) agent->Warp(at);
        player.SwitchToState(std::make_unique<Game::Level::Player::PlayerIdleState>());
    }
    // A box of the kind offered near the player within its countdown (and one more second);
    // the player then steps on it and the window offers that kind. Null when any of it fails.
    AdsCashPropMediator* StepOnAnOfferedBox(AdsType type, int countdownSeconds) {
        ItemAdsBoxView* nearest = nullptr;
        // Takes the first box of the kind in area 1 by list order; once one is found, later boxes
        // leave it unchanged.
        for (ItemAdsBoxView* box : BoxesOf(type))
            if (box->Area() == 1) nearest = nearest ? nearest : box;
        // EXPECT with an early return is used all through this method because the ASSERT macros
        // work only in functions that return void.
        EXPECT_NE(nearest, nullptr) << "area 1 has a box of the kind";
        if (nearest == nullptr) return nullptr;
        // Beside the box, out of its reach, so the player does not step on it before it shows.
        StandAt(nearest->transform().position() + Engine::Vector3{0.0f, 0.0f, 2.0f});
        // The limit is the countdown plus two seconds: a countdown of 30 s would give 32 * 60 =
        // 1920 frames.
        const bool offered =
            launch->RunUntil([&] { return ShownBox(type) != nullptr; }, (countdownSeconds + 2) * kFps);
        EXPECT_TRUE(offered) << "a box is offered within its countdown";
        if (!offered) return nullptr;
        // The box offered may be another one than the box the player waited beside, so the player
        // is moved to the one shown.
        ItemAdsBoxView* shown = ShownBox(type);
        EXPECT_TRUE(shown->Prize()) << "the box shows its prize";
        StandAt(shown->transform().position());
        const bool opened = launch->RunUntil([&] { return Window() != nullptr; }, 3 * kFps);
        EXPECT_TRUE(opened) << "stepping on the box opens the advert boost window";
        if (!opened) return nullptr;
        // The window must offer the kind that was stepped on, since another box could have opened
        // it.
        EXPECT_EQ(Window()->Type, type);
        return Window();
    }
    // Gives the first open advert boost window, or null. The manager is read as const, and the
    // const is taken off for callers that work with the window.
    AdsCashPropMediator* Window() const {
        const Game::Managers::HudManager& huds = *launch->Start()->Huds();
        for (int i = 0; i < huds.AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const AdsCashPropMediator*>(huds.AdditionalAt(i)))
                return const_cast<AdsCashPropMediator*>(window);
        return nullptr;
    }
    // Watches the advert (or shares, when that is drawn instead) and waits for the grant.
    void TakeTheBoost() {
        AdsCashPropMediator* window = Window();
        ASSERT_NE(window, nullptr);
        const Engine::Transform& view = window->View()->transform();
        Engine::Ref<Engine::Transform> advert = view.Find("Panel/Content/AdsButton");
        Engine::Ref<Engine::Transform> share = view.Find("Panel/Content/ShareButton");
        // Whichever button is on screen is pressed, the advert first. Both ways end well because
        // SetUp sets the advert to complete and the share to succeed.
        Engine::Ref<Engine::Transform> pressed = advert && advert->gameObject().activeInHierarchy() ? advert : share;
        ASSERT_TRUE(pressed);
        pressed->gameObject().GetComponent<Engine::Button>()->onClick.Invoke();
        // The window closing is the sign that the boost was granted. The window pointer above must
        // not be used after this.
        ASSERT_TRUE(launch->RunUntil([&] { return Window() == nullptr; }, 2 * kFps));
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::HotelLaunch> launch;
};

TEST_F(AdsBoxesPlayTest, EveryAreaOfTheAuthoredHotelsCarriesBoxesAndEveryKindStandsInEachHotel) {
    PlayHotelOne();
    for (int hotel = 1; hotel <= 3; ++hotel) {
        if (hotel > 1) ASSERT_TRUE(launch->LoadHotel(hotel));
        // One counter for each index from 0 to 6, found by the numeric value of the kind, so a
        // kind with a value of 7 or more would need a longer list.
        std::vector<int> perKind(7, 0);
        for (ItemAdsBoxView* box : Manager().AdsBoxViews) {
            ++perKind[static_cast<std::size_t>(box->GetAdsType())];
            // activeSelf reads the box's own switch. activeInHierarchy would also be false under a
            // hidden parent and could miss a box left switched on.
            EXPECT_FALSE(box->gameObject().activeSelf()) << "a box waits hidden for its offer";
        }
        // These five kinds must stand in every hotel. Boxes of another kind are counted but not
        // asked for.
        for (AdsType type : {AdsType::Money, AdsType::Ride, AdsType::Pet, AdsType::ChickenBlood, AdsType::RunBrother})
            EXPECT_GT(perKind[static_cast<std::size_t>(type)], 0) << "hotel " << hotel << " kind " << int(type);
        for (const auto& area : Manager().Areas)
            EXPECT_FALSE(area->ItemAdsBoxs.empty()) << "hotel " << hotel << " area " << area->Area;
    }
}

TEST_F(AdsBoxesPlayTest, AMoneyBoxSteppedOnPaysItsWorth) {
    PlayHotelOne();
    const int countdown = Manager().Config->AdsBoxRefreshTime;
    ASSERT_NE(StepOnAnOfferedBox(AdsType::Money, countdown), nullptr);
    // Cash and worth are read once the window is open, just before the grant, so cash earned while
    // waiting for the box does not upset the sum.
    const int cash = Manager().Model->LoadCash();
    const int worth = Hub().GetABoxMoney();
    TakeTheBoost();
    EXPECT_EQ(Manager().Model->LoadCash(), cash + worth);
    EXPECT_EQ(ShownBox(AdsType::Money), nullptr) << "the granted kind's boxes are hidden";
}

TEST_F(AdsBoxesPlayTest, APetBoxGivesThePetThatFollowsThePlayerAndEarns) {
    PlayHotelOne();
    const Game::Config::GameConfig& config = *Manager().Config;
    ASSERT_NE(StepOnAnOfferedBox(AdsType::Pet, config.AdsPetBoxRefreshTime), nullptr);
    TakeTheBoost();
    ASSERT_NE(Manager().Pet, nullptr) << "the pet came";
    // Taken after the grant, because the pet exists only from then on; the assertion above guards
    // the pointer.
    Engine::Transform& pet = Manager().Pet->View->transform();

    // The player walks off; the pet follows.
    const Engine::Vector3 away = Manager().Player->View->transform().position() + Engine::Vector3{6.0f, 0.0f, 0.0f};
    Game::Level::PlayerController& player = *Manager().Player;
    // The player jumps 6 units aside while the check asks for less than 2.5, so a pet that was
    // close to the player has to walk to pass.
    player.View->gameObject().GetComponent<Engine::NavMeshAgent>()->Warp(away);
    player.View->transform().SetPosition(away);
    EXPECT_TRUE(launch->RunUntil(
        [&] { return Engine::Vector3::Distance(pet.position(), player.View->transform().position()) < 2.5f; },
        10 * kFps))
        << "the pet walks after the player";

    // It earns its cash every few seconds of its time.
    const int cash = Manager().Model->LoadCash();
    // A fixed wait, as its condition is never true: the interval between two payments and one
    // second more, so at least one falls inside it.
    launch->RunUntil([] { return false; }, (config.PetGenCashTime + 1) * kFps);
    // At least one payment must have come in. More is accepted, because other cash may arrive
    // during the wait.
    EXPECT_GE(Manager().Model->LoadCash(), cash + config.PetGenCash);
}

// Area 2 bought with the stars the storeroom waits for: the storeroom is open and the courier
// may be hired; cleaner 0 and a receptionist are hired.
void OpenStoreroomAndHireACleaner(Game::Domain::GameModel& model) {
    // Passed to PlayHotelOne as its save step, so these records are written before the hotel is
    // loaded again and the level starts with the area, the receptionist and the cleaner in place.
    model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, EntityType::Area, 2));
    model.SavePlaceLvl(MathUtil::GenerateEntityID(1, 1, EntityType::Reception, 0), 1);
    model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, EntityType::Cleaner, 0));
    model.SaveStar(12);
}

TEST_F(AdsBoxesPlayTest, AChickenBloodBoxSpeedsTheCleanersUp) {
    PlayHotelOne(&OpenStoreroomAndHireACleaner);
    ASSERT_FALSE(Manager().Cleaners.empty());
    Game::Level::CleanerController& cleaner = *Manager().Cleaners.front();
    ASSERT_TRUE(cleaner.Model->IsPurchased);
    // A copy of the time before the boost, while cleaner stays a reference to the live one. A time
    // of 0 could not get any shorter, which is why it is checked first.
    const float cleaning = cleaner.Model->CleaningTime;
    ASSERT_GT(cleaning, 0.0f);
    ASSERT_NE(StepOnAnOfferedBox(AdsType::ChickenBlood, Manager().Config->AdsChickenBloodRefreshTime), nullptr);
    TakeTheBoost();
    // The flag is set as soon as the boost is granted, but the cleaner's own time drops later, so
    // the next check polls for it.
    EXPECT_TRUE(Game::LoadResourceController::IsChickenBloodIng);
    // Once the camera has shown the cleaner, its cleanings are shorter.
    EXPECT_TRUE(launch->RunUntil([&] { return cleaner.Model->CleaningTime < cleaning; }, 10 * kFps));
}

TEST_F(AdsBoxesPlayTest, ACourierBoxHiresTheCourierWhomTheCameraShowsAndWhoServesAGuest) {
    PlayHotelOne(&OpenStoreroomAndHireACleaner);
    ASSERT_NE(Manager().RunBrother, nullptr) << "hotel 1 has its courier";
    Game::Level::RunBrotherController& courier = *Manager().RunBrother;
    // The courier may be hired at this point but is not yet, so the change to hired below comes
    // from the box.
    ASSERT_FALSE(courier.IsPurchased);
    ASSERT_NE(StepOnAnOfferedBox(AdsType::RunBrother, Manager().Config->AdsRunBrotherBoxRefreshTime), nullptr);
    TakeTheBoost();
    EXPECT_TRUE(courier.IsPurchased) << "hired";
    CameraController& camera = *Hub().mGameView->CameraController;
    // After what the camera was queued to show before.
    EXPECT_TRUE(launch->RunUntil([&] { return camera.Target().Get() == &courier.UnitView->transform(); }, 10 * kFps))
        << "the camera flies to the courier";
    // Read as soon as the target matches, while the camera is on this shot, because its speed and
    // dwell time are checked for the courier.
    EXPECT_TRUE(camera.IsAutoZoomOut);
    EXPECT_FLOAT_EQ(camera._speedPosition, 10.0f);
    EXPECT_FLOAT_EQ(camera._duration, 2.0f) << "and dwells there 2 s";
    EXPECT_EQ(ShownBox(AdsType::RunBrother), nullptr);

    // A guest asks for a special good: the courier fetches it and hands it over.
    Manager().SetIsSpecialNeedMust(true);
    // A guest must be there first. The list is empty before one asks, so without this wait the
    // last check would pass at once with nobody served.
    ASSERT_TRUE(launch->RunUntil([&] { return !Manager().SpecialCustomers.empty(); }, 90 * kFps));
    EXPECT_TRUE(launch->RunUntil([&] { return courier.IsWork; }, 10 * kFps)) << "the courier takes the errand";
    // Nothing moves the player to the storeroom in the meantime, so the list is expected to empty
    // through the courier's errand.
    EXPECT_TRUE(launch->RunUntil([&] { return Manager().SpecialCustomers.empty(); }, 90 * kFps))
        << "the guest got its good";
}

TEST_F(AdsBoxesPlayTest, TheSpecialRequestButtonShowsTheShelfOfTheGoodsThePlayerLacks) {
    PlayHotelOne(&OpenStoreroomAndHireACleaner);
    Manager().SetIsSpecialNeedMust(true);
    ASSERT_TRUE(launch->RunUntil([&] { return !Manager().SpecialCustomers.empty(); }, 90 * kFps));
    // The good of the last guest in the list, copied so that it stays valid if the list changes.
    const Game::Config::InventoryType wanted = Manager().SpecialCustomers.back()->Inventory;
    // With nothing carried, the wanted good is sure to be one the player lacks, the case in which
    // the camera goes to the shelf.
    ASSERT_TRUE(Manager().Model->InventoryTypes().empty()) << "the player carries nothing";
    const Game::Level::ItemUtilityView* shelf = nullptr;
    // The map leads from a good to the view of its shelf. The pointer stays null when no shelf has
    // the good, and the assertion then stops the test before it is used.
    for (const auto& [good, view] : Manager().Utility->ItemsMap)
        if (good == wanted) shelf = view;
    ASSERT_NE(shelf, nullptr);

    const Game::UI::GameView& gameView = *Hub().mGameView;
    Engine::Ref<Engine::Transform> button;
    // Takes the first HUD that has a child of this name. Empty slots are skipped, and the test on
    // button ends the search after a hit, so a later HUD cannot overwrite it.
    for (const auto& hud : gameView.Huds)
        if (hud && !button) button = hud->transform().Find("SpecialTask");
    ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << "the button shows the request";
    // Invokes the click directly, so the check above that the button is active in the scene is
    // what shows that a player could press it.
    button->gameObject().GetComponent<Engine::Button>()->onClick.Invoke();
    CameraController& camera = *gameView.CameraController;
    EXPECT_TRUE(launch->RunUntil([&] { return camera.Target().Get() == &shelf->transform(); }, 2 * kFps))
        << "the camera shows the shelf, not the guest";
}

} // namespace
