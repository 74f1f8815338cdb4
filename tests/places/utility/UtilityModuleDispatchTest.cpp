// The goods logistics' dispatch on the authored hotel 1: which good a pad asks for, which free
// loader takes a request, requests nobody can serve, and the player's drop held back by a loader
// at work close by.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/staff/LoaderIdleState.h"
#include "characters/staff/LoaderWalkToItemState.h"
#include "characters/staff/LoaderWalkToUtilityState.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/MathUtil.h"
#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/LoaderController.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityModuleView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Config::InventoryType;
using Level::ItemController;
using Level::ItemType;
using Level::LoaderController;
using Utilities::MathUtil;
namespace LoaderStates = Level::Loader::LoaderStates;

// Checks how the goods logistics matches requests from pads with loaders and with the player's own
// goods. PlayWith writes purchases and cabin visits into the save and restarts the level, so the
// requests and the free loaders exist as soon as the modules are built. The tests then compare
// three things: the job list of a loader, the requests still open in the manager, and the state
// each loader is in. A request that a loader has taken is no longer among the manager's items,
// while one that nobody can serve stays there.
class UtilityModuleDispatchTest : public HotelPlacesFixture {
protected:
    static std::string Id(EntityType type, int number) { return MathUtil::GenerateEntityID(1, 1, type, number); }
    // The index must be that of an existing cabin, 0 to 2 on this toilet.
    Level::ItemToiletController& Cabin(int index) const {
        return *manager->Toilets.front()->CabinesMap[static_cast<std::size_t>(index)].first;
    }
    // Area 2 and toilet 1 bought with only the listed cabins dry, the listed loaders hired; the
    // storeroom open.
    void PlayWith(std::vector<int> dryCabins, std::vector<int> loaders) {
        SavePurchased(1, 1, EntityType::Area, 2);
        SavePurchased(1, 1, EntityType::WC, 1);
        for (int number : loaders) SavePurchased(1, 1, EntityType::Loader, number);
        Play();
        manager->Model->SaveStar(12);
        // Only the cabins not listed get a saved visits count of 0, which keeps them from starting
        // dry. With dryCabins {2}, the keys ending in _0 and _1 are written and cabin 2 is left as
        // it was. This needs the model, so it comes after Play, and Restart then builds the cabins
        // from it.
        for (int cabin = 0; cabin < 3; ++cabin)
            if (std::find(dryCabins.begin(), dryCabins.end(), cabin) == dryCabins.end())
                manager->Model->SaveVisitsCount(Id(EntityType::WC, 1) + "_" + std::to_string(cabin), 0);
        Restart();
    }
    Engine::Ref<Engine::Transform> Point() {
        // The returned reference goes to the transform of the object and not to the slot in the
        // vector, so it stays good when points grows with further calls.
        points.push_back(Engine::GameObject::Create("Pad"));
        return Engine::Ref<Engine::Transform>(&points.back()->transform());
    }
    std::vector<Engine::Ref<Engine::GameObject>> points;
};

TEST_F(UtilityModuleDispatchTest, EachKindOfPadAsksForItsGood) {
    Play();
    struct Case {
        const char* pad;
        int hotel;
        // A factory and not a finished pad, so that each pad is made after its case's hotel has
        // been set.
        std::function<std::unique_ptr<ItemController>(Engine::Ref<Engine::Transform>)> make;
        InventoryType good;
    };
    const auto cabin = [](Engine::Ref<Engine::Transform> at) {
        return std::make_unique<Level::ItemToiletController>(at, 1.0f, ItemType::DropInventory, nullptr, "c", 1);
    };
    // The inner lambda copies the two counts because it is called long after table has returned.
    const auto table = [](int canteen1, int canteen2) {
        return [canteen1, canteen2](Engine::Ref<Engine::Transform> at) {
            auto pad = std::make_unique<Level::ItemRepastController>(at, 1.0f, ItemType::DropInventory, nullptr, 1);
            pad->Canteen1Count = canteen1;
            pad->Canteen2Count = canteen2;
            return pad;
        };
    };
    // The order of the goods matters for a table: with counts 2 and 1 both are due and Canteen1
    // wins, and Canteen2 is asked for when the first count is 0. For a cabin the hotel decides,
    // and hotel 4 has no good for it.
    const Case cases[] = {
        {"cabin, hotel 1", 1, cabin, InventoryType::Booze},
        {"cabin, hotel 2", 2, cabin, InventoryType::MilkTea},
        {"cabin, hotel 3", 3, cabin, InventoryType::Elixir},
        {"cabin, hotel 4", 4, cabin, InventoryType::None},
        {"table with Canteen1 due", 1, table(2, 1), InventoryType::Canteen1},
        {"table with Canteen2 only", 1, table(0, 2), InventoryType::Canteen2},
        {"saddles", 2,
         [](Engine::Ref<Engine::Transform> at) {
             return std::make_unique<Level::ItemHorseParkSaddleController>(at, 1.0f, ItemType::DropInventory, nullptr, 1);
         },
         InventoryType::Saddle},
        {"wood", 3,
         [](Engine::Ref<Engine::Transform> at) {
             return std::make_unique<Level::ItemBonfireAreaWoodController>(at, 1.0f, ItemType::DropInventory, nullptr, 1);
         },
         InventoryType::Wood},
        {"any other pad", 1,
         [](Engine::Ref<Engine::Transform> at) {
             return std::make_unique<ItemController>(at, 1.0f, ItemType::DropInventory);
         },
         InventoryType::None},
    };
    for (const Case& c : cases) {
        manager->Model->SetHotel(c.hotel);
        const auto pad = c.make(Point());
        EXPECT_EQ(utilityModule->GetHotelInventoryType(pad.get()), c.good) << c.pad;
    }
    manager->Model->SetHotel(1);
    EXPECT_EQ(utilityModule->GetHotelInventoryType(nullptr), InventoryType::None);
}

TEST_F(UtilityModuleDispatchTest, OfTwoFreeLoadersTheFirstToBecomeFreeTakesTheOneRequest) {
    // One dry cabin for two hired loaders, so one of them has to go without a job.
    PlayWith({2}, {1, 2});
    LoaderController& first = Loader(1);
    LoaderController& second = Loader(2);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderWalkToUtilityState>(first));
    EXPECT_EQ(utilityModule->JobList(&first), std::vector<ItemController*>{&Cabin(2)});
    EXPECT_TRUE(IsIn<LoaderStates::LoaderIdleState>(second)) << "nothing left for it";
    // Taking the job removes the request from the manager's items, so the second loader could not
    // be given the same cabin.
    EXPECT_FALSE(manager->ContainsItem(&Cabin(2))) << "claimed";
}

TEST_F(UtilityModuleDispatchTest, ARequestNobodyCanServeIsNeverClaimedAndWarnedOncePerPad) {
    std::optional<Engine::LogCapture> log;
    beforeModules = [this, &log] {
        // emplace starts a new capture whenever the hook runs and drops an earlier one, so the
        // warnings counted below are those since its last run.
        log.emplace();
        // No pool makes wine in this hotel.
        auto view = levelView->gameObject().GetComponent<Modules::Utility::UtilityModuleView>();
        // The good keeps its entry and loses only its pool, so the cabins still ask for it but
        // nobody can fetch it.
        for (auto& [good, pool] : view->InventoryMap)
            if (good == InventoryType::Booze) pool = nullptr;
    };
    PlayWith({0, 1}, {1});
    LoaderController& loader = Loader(1);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderIdleState>(loader)) << "nobody can fetch wine";
    EXPECT_TRUE(manager->ContainsItem(&Cabin(0)));
    EXPECT_TRUE(manager->ContainsItem(&Cabin(1)));

    // A pad of no good at all, announced twice.
    ItemController odd(Point(), 1.0f, ItemType::DropInventory);
    manager->AddItem(&odd, true);
    // Removing and adding the pad again makes a second announcement of the same pad, which must
    // not bring a second warning.
    manager->RemoveItem(&odd);
    manager->AddItem(&odd, true);
    RunFrames(30);
    EXPECT_TRUE(IsIn<LoaderStates::LoaderIdleState>(loader));
    EXPECT_TRUE(manager->ContainsItem(&odd));
    // Filtering by level and by a part of the message keeps unrelated log entries out of the
    // count.
    const auto warnings = std::count_if(log->Entries().begin(), log->Entries().end(), [](const auto& entry) {
        return entry.level == Engine::LogLevel::Warning && entry.message.find("nobody is sent") != std::string::npos;
    });
    // Two cabins and the odd pad make 3; a warning for each announcement would make at least 4.
    EXPECT_EQ(warnings, 3) << "one per pad: two cabins and the odd pad";
    // The pad is a local object and the manager holds its address, so it has to be taken off the
    // list before the test returns.
    manager->RemoveItem(&odd);
}

TEST_F(UtilityModuleDispatchTest, ALoaderAtWorkCloseByHoldsThePlayersDropBack) {
    beforeModules = [this] {
        // The carried good must be in the model before the modules are built, as the module
        // restores the player's goods from that list.
        manager->Model->InventoryTypes() = {InventoryType::Booze};
        MakePlayer(Engine::Vector3::zero());
    };
    PlayWith({0, 1}, {1});
    LoaderController& loader = Loader(1);
    ASSERT_EQ(utilityModule->PlayerInventories().size(), 1u) << "restored from the saved list";
    // The drop is held back by a loader bound to a pad, so the test waits until this one has left
    // the storeroom and is walking to its cabin.
    ASSERT_TRUE(RunUntil(3000, [&] { return IsIn<LoaderStates::LoaderWalkToItemState>(loader); }));
    ItemController* bound = utilityModule->BoundPad(&loader);
    ASSERT_NE(bound, nullptr);
    // The player tries the cabin this loader is not walking to, so only the distance to the loader
    // can hold the drop back.
    Level::ItemToiletController& other = bound == &Cabin(0) ? Cabin(1) : Cabin(0);
    const Engine::Vector3 at = loader.UnitView()->Position();

    // The two offsets lie on either side of the 1.5 limit: 1.4 is refused here and 1.6 is accepted
    // below, with the same cabin and the same good.
    player->View->transform().SetPosition(at + Engine::Vector3{1.4f, 0.0f, 0.0f});
    utilityModule->OnPlayerTryDropInventory(&other);
    EXPECT_EQ(utilityModule->PlayerInventories().size(), 1u) << "within 1.5 of a bound loader: no drop";
    EXPECT_FALSE(other.IsAvailable());

    player->View->transform().SetPosition(loader.UnitView()->Position() + Engine::Vector3{1.6f, 0.0f, 0.0f});
    utilityModule->OnPlayerTryDropInventory(&other);
    EXPECT_TRUE(utilityModule->PlayerInventories().empty()) << "the good is on its way";
    EXPECT_TRUE(other.IsAvailable()) << "the cabin took the delivery";
    // The module's list is empty at once, whereas the model's list is checked only after the good
    // has had 30 frames to arrive.
    RunFrames(30);
    EXPECT_TRUE(manager->Model->InventoryTypes().empty());
}

} // namespace
} // namespace Game::Testing
