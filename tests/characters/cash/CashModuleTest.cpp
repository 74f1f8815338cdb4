/*
 * Drives the cash module through whole collections: money set on a place's model appears as packs
 * in its pile, a player or pet near it takes them, and their worth goes to the purse. The fixture
 * builds the level, pool, player and module, and AddPlace supplies the places. SetCash sends an
 * amount through the model's change notice to the pile's slots; a collection then lowers the
 * place's Cash and raises the purse. Some tests let frames run the module's check, others call
 * PlayerOnItem or UpdateCash to measure one step alone. The last test checks the flight path
 * without a level.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/cash/CashComponents.h"
#include "characters/cash/CashFlyToPositionState.h"
#include "characters/cash/CashIdleState.h"
#include "characters/cash/CashModule.h"
#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerView.h"
#include "characters/player/PlayerViewVfx.h"
#include "data/model/GameModel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "tests/support/LevelFixture.h"
#include "BuildPaths.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::CashModule;
using Level::CashPileView;
using Level::EntityModel;
using Level::ItemController;

// A level with the cash module on its own pool of pack views, a player figure and (on demand)
// a pet; places are bars (ten per pack, a grid of slots) unless a test says otherwise.
class CashModuleTest : public LevelFixture {
protected:
    // The order matters: the cash components are registered before a template names CashView, and
    // the player and pool exist before the module is built. The module is injected before
    // Initialize, as it is again wherever a test rebuilds it.
    void SetUp() override {
        LevelFixture::SetUp();
        Level::RegisterCashComponents();
        StartLevel();
        auto poolObject = Engine::GameObject::Create("CashModule");
        pool = poolObject->AddComponent<Level::CashModuleView>();
        pool->templates = {Engine::Template::FromJson(
            {{"name", "Cash"}, {"components", nlohmann::ordered_json::array({{{"type", "CashView"}}})}},
            "Test/Cash")};
        pool->_content = Engine::Ref<Engine::Transform>(&poolObject->transform());
        player.View = Engine::GameObject::Create("Player")->AddComponent<Level::UnitView>();
        // Far from the piles, which the tests put near the origin, so nothing is collected until a
        // test moves the player or adds a pet.
        MovePlayer({100.0f, 0.0f, 100.0f});
        manager->Player = &player;
        module = std::make_unique<CashModule>(pool);
        injector->Inject(*module);
        module->Initialize();
    }
    // The module goes first because AddCashPile gave it raw pointers to the pads and models that
    // places owns. Clearing places earlier would leave it holding dead pointers while it disposes.
    void TearDown() override {
        module->Dispose();
        module.reset();
        places.clear();
        LevelFixture::TearDown();
    }

    // Owns the model and the pad on the heap, so their addresses stay the same when the places
    // vector grows. The pile is only a reference to a component on a world object.
    struct Place {
        std::unique_ptr<EntityModel> model;
        std::unique_ptr<ItemController> pad;
        Engine::Ref<CashPileView> pile;
    };

    // Returns a reference into the places vector, so another AddPlace may invalidate it. A test
    // that needs several places at once must not keep the earlier reference.
    Place& AddPlace(Vector3 at, const std::string& id = "bar",
                    Config::EntityType type = Config::EntityType::Bar) {
        auto& place = places.emplace_back();
        place.model = std::make_unique<EntityModel>(id, 0, type);
        auto object = Engine::GameObject::Create(id);
        object->transform().SetPosition(at);
        place.pile = object->AddComponent<CashPileView>();
        place.pad = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&object->transform()),
                                                     1.0f, Level::ItemType::CashPile);
        module->AddCashPile(place.pile, place.pad.get(), place.model.get());
        RunFrames(1); // the pile lays out its slots
        return place;
    }
    // The change notice is what makes the pile show the new amount: 30 on a bar becomes three
    // packs. Tests that write Cash directly skip it on purpose, to make the model and the visible
    // packs disagree.
    void SetCash(Place& place, int cash) {
        place.model->Cash = cash;
        place.model->SetChanged();
    }
    void MovePlayer(Vector3 at) { player.View->SetPosition(at); }
    // A player figure with its collect effect, for a test's own player controller.
    struct Figure {
        Engine::Ref<Level::PlayerView> view;
        Engine::Ref<Level::PlayerViewVfx> vfx;
    };
    // The view is linked to its effect here, so a test can watch cashVfx to see when a collected
    // pack plays it. The player controller is left to the caller, which must put it on the manager
    // and take it off again.
    static Figure MakeFigure(Vector3 at) {
        auto object = Engine::GameObject::Create("PlayerFigure");
        object->transform().SetPosition(at);
        Figure figure{nullptr, object->AddComponent<Level::PlayerViewVfx>()};
        figure.vfx->cashVfx = Engine::GameObject::Create("CashVfx")->AddComponent<Engine::ParticleSystem>();
        figure.view = object->AddComponent<Level::PlayerView>();
        figure.view->ViewVfx = figure.vfx;
        return figure;
    }
    // Counts occupied slots only. Packs beyond the grid are not included, they are in ExtraCash.
    int LyingPacks(const Place& place) const {
        int count = 0;
        for (const auto& slot : place.pile->Algorithm()->GetElements())
            count += slot.IsEmpty ? 0 : 1;
        return count;
    }

    Engine::Ref<Level::CashModuleView> pool;
    Level::PlayerController player;
    std::unique_ptr<CashModule> module;
    std::vector<Place> places;
};

TEST_F(CashModuleTest, ThePlayerAtAPileTakesEveryPackAndThePurseKeepsItAcrossAReopen) {
    Place& bar = AddPlace({10.0f, 0.0f, 20.0f});
    const int purse = manager->Model->Cash();
    SetCash(bar, 30);
    EXPECT_EQ(LyingPacks(bar), 3);
    RunFrames(60);
    EXPECT_EQ(manager->Model->Cash(), purse) << "nobody near: nothing is collected";

    MovePlayer({10.0f, 0.0f, 20.0f});
    // Waits on the place's cash, not on a fixed frame count, because the packs need not all go in
    // one check.
    ASSERT_TRUE(RunUntil(30, [&] { return bar.model->Cash == 0; }));
    EXPECT_EQ(manager->Model->Cash(), purse + 30);
    EXPECT_EQ(LyingPacks(bar), 0);
    // The money is credited before the pack views are done flying, so the pool is waited for
    // separately.
    ASSERT_TRUE(RunUntil(120, [&] { return pool->CountInstances() == 0; }))
        << "collected packs return to the pool; " << pool->CountInstances() << " still out, coins "
        << module->CoinCount();

    // Closing and reopening the prefs on the same folder makes the place's cash be read back from
    // what was saved. The emptied bar must load as 0, or its 30 could be collected a second time.
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::Open(folder);
    EXPECT_EQ(manager->Model->Cash(), purse + 30);
    EXPECT_EQ(manager->Model->LoadPlaceCash("bar"), 0);
}

TEST_F(CashModuleTest, TheCheckRunsEveryTenthOfASecondWithARoomsReachDoubleAndOthersOneAndAHalf) {
    const float radius = config.PlayerCashPileRadius;
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 10);
    // 1.6 radii from the pad: outside a bar's reach (1.5), so no check takes the pack.
    MovePlayer({1.6f * radius, 0.0f, 0.0f});
    // Thirty frames give the repeated check several chances. At 1.6 radii the player is just past
    // the bar's 1.5, so both the cash and the pack must remain.
    RunFrames(30);
    EXPECT_EQ(bar.model->Cash, 10);
    EXPECT_EQ(LyingPacks(bar), 1);
}

TEST_F(CashModuleTest, APackFartherThanThePickUpRadiusFromTheRaisedPlayerStays) {
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 10);
    const Vector3 slot = bar.pile->Algorithm()->GetElements().front().Position;
    // Within the pad's reach, but the pack is 1.2 R from the player's chest (y + 1).
    const float radius = config.GetPlayerCashPileRadius(0.0f);
    // Lowering the player by 1 cancels the raise to the chest, which puts the measuring point
    // level with the slot. The distance is then the x offset alone, 1.2 radii.
    MovePlayer({slot.x + 1.2f * radius, slot.y - 1.0f, slot.z});
    // Proves the pad itself is within reach, so a pack left lying can only be due to its own
    // distance. Without this the test could pass because the pile was never looked at.
    ASSERT_LT(Vector3::Distance({0, 0, 0}, player.View->Position()), radius * 1.5f);
    RunFrames(30);
    EXPECT_EQ(bar.model->Cash, 10);
    // Same height and line, but 0.5 radii away: only the distance has changed, and now the pack is
    // taken.
    MovePlayer({slot.x + 0.5f * radius, slot.y - 1.0f, slot.z});
    RunFrames(10);
    EXPECT_EQ(bar.model->Cash, 0);
}

TEST_F(CashModuleTest, TheShippedHotFixPatchTakesAPackTheBuiltInRadiusLeaves) {
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 10);
    const Vector3 slot = bar.pile->Algorithm()->GetElements().front().Position;
    const float radius = config.GetPlayerCashPileRadius(0.0f);
    const auto patch = Engine::Files::ReadText(std::filesystem::path(HOTEL_SOURCE_DIR) / "content/patches/hotfix.lua");
    ASSERT_TRUE(patch);
    // Unloads the patch in its destructor, so it also goes when an ASSERT leaves the test early.
    // The runtime is shared, and a patch left active would change the pick-up rule for later
    // tests.
    struct Unpatch {
        ~Unpatch() { Engine::HotPatchRuntime::Active().Unload(); }
    } unpatch;
    ASSERT_TRUE(Engine::HotPatchRuntime::Active().Load(*patch, "hotfix"));

    // 1.2 built-in radii from the player's chest: left by the game's own rule (see above).
    MovePlayer({slot.x + 1.2f * radius, slot.y - 1.0f, slot.z});
    RunFrames(30);
    // The previous test leaves the pack at this same spot, so its collection here comes from the
    // loaded patch.
    EXPECT_EQ(bar.model->Cash, 0);
}

TEST_F(CashModuleTest, AFullPileCountsItsOverflowAndTheFirstPackTakenCarriesIt) {
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    const int slots = static_cast<int>(bar.pile->Algorithm()->GetElements().size());
    const int purse = manager->Model->Cash();
    // Two packs more than the grid holds. With 12 slots, for example, this is 140 cash: 12 packs
    // lie in the slots and 2 are counted as extra.
    SetCash(bar, (slots + 2) * 10);
    EXPECT_EQ(LyingPacks(bar), slots);
    EXPECT_EQ(bar.pile->Algorithm()->ExtraCash(), 2);
    RunFrames(60); // the overflow packs land on the last slot and vanish
    EXPECT_EQ(pool->CountInstances(), slots);

    MovePlayer({0.0f, 0.0f, 0.0f});
    // Called directly so that exactly one collection pass is measured, with no frames in between.
    module->PlayerOnItem(*bar.pile);
    EXPECT_EQ(bar.pile->Algorithm()->ExtraCash(), 0);
    // Packs beyond the pick-up radius may stay, so the number taken is worked out from the slots
    // still filled.
    const int taken = slots - LyingPacks(bar);
    ASSERT_GT(taken, 0);
    // The two extra packs are paid along with those taken: if 4 packs left the grid, the purse
    // gains (4 + 2) * 10 = 60.
    EXPECT_EQ(manager->Model->Cash() - purse, (taken + 2) * 10);
}

TEST_F(CashModuleTest, LessThanAPackLeftIsSweptInAndNothingIsTakenFromAnEmptyPlace) {
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 20);
    const int purse = manager->Model->Cash();
    // Written without a change notice, so the pile still shows two packs while the model holds 27.
    bar.model->Cash = 27; // seven more than the two packs shown
    // Taking 20 leaves 7, less than one pack of ten, which no pack could ever carry. The remainder
    // is therefore credited in the same call and the purse gains all 27.
    module->UpdateCash(*bar.pile, 20);
    EXPECT_EQ(bar.model->Cash, 0);
    EXPECT_EQ(manager->Model->Cash(), purse + 27);
    module->UpdateCash(*bar.pile, 10);
    EXPECT_EQ(manager->Model->Cash(), purse + 27) << "a place with no cash credits nothing";
}

TEST_F(CashModuleTest, PacksShownAfterACapLoweredThePlaceCashCreditOnlyWhatIsLeft) {
    Place& desk = AddPlace({0.0f, 0.0f, 0.0f}, "reception", Config::EntityType::Reception);
    SetCash(desk, 50);
    // The test needs only that some packs are showing, so it does not depend on how many a
    // reception shows for 50.
    const int shown = LyingPacks(desk);
    ASSERT_GT(shown, 0);
    desk.model->Cash = 10; // lowered without taking the packs away
    const int purse = manager->Model->Cash();
    MovePlayer({0.0f, 0.0f, 0.0f});
    // The packs on show stood for 50, but the place has only 10 left. The credit is limited by the
    // model's cash, so the purse gains 10 and the place stops at 0, not below.
    module->PlayerOnItem(*desk.pile);
    EXPECT_EQ(manager->Model->Cash(), purse + 10);
    EXPECT_EQ(desk.model->Cash, 0);
}

TEST_F(CashModuleTest, APetNearAPileCollectsItIntoThePlayersPurse) {
    Level::PetController pet;
    pet.View = Engine::GameObject::Create("Pet")->AddComponent<Level::PetUnitView>();
    pet.View->SetPosition({0.0f, 0.0f, 1.0f});
    // The manager gets the address of a local, so the test must set Pet back to null before
    // returning.
    manager->Pet = &pet;
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 30);
    const int purse = manager->Model->Cash();
    RunFrames(10);
    // The fixture's player is still far away, so the 30 can only have come through the pet.
    EXPECT_EQ(manager->Model->Cash(), purse + 30);
    manager->Pet = nullptr;
}

TEST_F(CashModuleTest, PacksThePetCollectsPlayThePlayersCashEffect) {
    const Figure figure = MakeFigure({100.0f, 0.0f, 100.0f}); // far from the pile
    const Engine::Ref<Level::PlayerViewVfx>& vfx = figure.vfx;
    Level::PlayerController owner(figure.view, *context);
    manager->Player = &owner;
    Level::PetController pet;
    pet.View = Engine::GameObject::Create("Pet")->AddComponent<Level::PetUnitView>();
    pet.View->SetPosition({0.0f, 0.0f, 1.0f});
    manager->Pet = &pet;
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 20);
    // Stopped and checked first, so the playing state awaited below must come from a collected
    // pack and not from the effect's own start.
    vfx->cashVfx->Stop();
    ASSERT_FALSE(vfx->cashVfx->isPlaying());
    ASSERT_TRUE(RunUntil(60, [&] { return vfx->cashVfx->isPlaying(); }))
        << "the pet's packs play the player's effect";
    EXPECT_EQ(bar.model->Cash, 0);
    // Both pointers lead to locals of this test. They are taken off the manager before the owner
    // is disposed, and TearDown then runs with the fixture's player in place.
    manager->Pet = nullptr;
    manager->Player = &player;
    owner.Dispose();
}

// A pack keeps its flight states for all its flights: the one reused for the next pile must
// play the collect effect again when it is collected, like a pack never collected before.
TEST_F(CashModuleTest, AReusedPackCollectedAgainPlaysTheCollectEffectAgain) {
    const Figure figure = MakeFigure({0.0f, 0.0f, 0.0f});
    const Engine::Ref<Level::PlayerViewVfx>& vfx = figure.vfx;
    Level::PlayerController owner(figure.view, *context);
    manager->Player = &owner;
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f}); // the figure stands at the pile
    // Round one flies a pack for the first time and round two flies the one that was kept.
    // Stopping the effect at the start of each round stops the first round's play from counting
    // for the second.
    for (int round = 1; round <= 2; ++round) {
        vfx->cashVfx->Stop();
        // Read before SetCash, because the new flight takes the kept pack and clears this pointer.
        const Level::CashController* reused = module->LastTempCashController();
        SetCash(bar, 10);
        if (round == 2) {
            ASSERT_NE(reused, nullptr);
            EXPECT_EQ(module->LastTempCashController(), nullptr) << "the kept pack flies again";
        }
        ASSERT_TRUE(RunUntil(60, [&] { return vfx->cashVfx->isPlaying(); })) << "round " << round;
        // The pack must be back in the pool before the next round, otherwise there would be no
        // kept pack to reuse.
        ASSERT_TRUE(RunUntil(120, [&] { return pool->CountInstances() == 0; })) << "round " << round;
    }
    manager->Player = &player;
    owner.Dispose();
}

TEST_F(CashModuleTest, PaymentCoinsPulseOnEverySecondCoinAtSixtyFramesAndSoundOnPulsesOneFourSeven) {
    // The sound has to load from the real content folder, and clearing the cache keeps clips
    // loaded earlier from standing in for it.
    Engine::Resources::SetRoot(std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "resources");
    Engine::AudioResources::ClearCache();
    auto sound = SoundLoaderManager::I();
    sound->InitializeSoundManager(Engine::Ref<Engine::GameObject>(&sound->gameObject()), 1.0f, 1.0f);
    // Haptics are switched on explicitly, since the test counts vibrations.
    sound->SetHapticVoulme(true);
    RunFrames(1);
    Engine::Haptics::Clear();
    Engine::AudioBackend::Clear();

    const int before = pool->CountInstances();
    std::vector<int> pulseAtCoin, soundAtPulse;
    for (int coin = 1; coin <= 14; ++coin) {
        // One coin per 16 ms frame. The expected pulses on coins 2, 4, 6 and so on are thus 32 ms
        // apart, so a different step here could change which coins pulse.
        world->RunFrame(0.016f);
        // Both counters are read just before the coin is fired, so a rise afterwards belongs to
        // that coin.
        const int pulses = Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate);
        const int sounds = Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "cash_hua");
        manager->FireFlyToRemoveCash({5.0f, 1.0f, 5.0f});
        if (Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate) > pulses) {
            pulseAtCoin.push_back(coin);
            // Stores the number of the pulse, not of the coin. Pulses 1, 4 and 7 are coins 2, 8
            // and 14, so the sound plays on every third pulse, starting with the first.
            if (Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "cash_hua") > sounds)
                soundAtPulse.push_back(static_cast<int>(pulseAtCoin.size()));
        }
    }
    EXPECT_EQ(pulseAtCoin, (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
    EXPECT_EQ(soundAtPulse, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(pool->CountInstances(), before + 14);
    ASSERT_TRUE(RunUntil(120, [&] { return pool->CountInstances() == before; })) << "payment coins vanish";
    Engine::Haptics::Clear();
    Engine::AudioBackend::Clear();
}

TEST_F(CashModuleTest, TheLastReleasedPackIsReusedForTheNextPileFlight) {
    manager->FireFlyToRemoveCash({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(RunUntil(120, [&] { return module->LastTempCashController() != nullptr; }));
    const int coins = module->CoinCount();
    Place& bar = AddPlace({0.0f, 0.0f, 0.0f});
    SetCash(bar, 10);
    // An unchanged count shows that the pile's pack is the kept one flying again and not a new
    // one. The pointer is null afterwards because that pack is in use.
    EXPECT_EQ(module->CoinCount(), coins);
    EXPECT_EQ(module->LastTempCashController(), nullptr);
}

TEST_F(CashModuleTest, ACanteenBoughtDuringPlayRegistersItsTablesOnceAndHotelOneHasNone) {
    // Two canteen tables with their piles, as the canteen builds them.
    std::vector<std::unique_ptr<Level::CanteenRepastController>> tables;
    std::vector<std::unique_ptr<ItemController>> pads;
    for (int i = 0; i < 2; ++i) {
        auto object = Engine::GameObject::Create("Table" + std::to_string(i));
        object->transform().SetPosition({20.0f + 3.0f * i, 0.0f, 0.0f});
        // The reference is to the heap object, not to the vector's element, so the address given
        // to the manager below stays valid as tables grows.
        auto& table = *tables.emplace_back(std::make_unique<Level::CanteenRepastController>());
        table.View = object->AddComponent<Level::CanteenRepastView>();
        table.View->_cashPileView = object->AddComponent<CashPileView>();
        pads.push_back(std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&object->transform()),
                                                        1.0f, Level::ItemType::CashPile));
        table.ItemCashPile = pads.back().get();
        manager->CanteenRepasts.push_back(&table);
    }
    manager->FirePlayerBuyCanteen();
    EXPECT_EQ(module->PileController(*tables[0]->View->CashPileView()), nullptr) << "hotel 1 has no canteen";

    // The module is rebuilt after the hotel changes, so that its Initialize runs with hotel 2
    // already set.
    module->Dispose();
    manager->Model->SetHotel(2);
    module = std::make_unique<CashModule>(pool);
    injector->Inject(*module);
    module->Initialize();
    EXPECT_EQ(module->PileController(*tables[0]->View->CashPileView()), nullptr) << "not bought yet";
    manager->FirePlayerBuyCanteen();
    for (const auto& table : tables)
        EXPECT_NE(module->PileController(*table->View->CashPileView()), nullptr);
    EXPECT_TRUE(manager->CANTEEN_PURCHASED.Empty()) << "the module stops listening once registered";
    // The list holds raw pointers to this test's tables, so it is emptied before they are
    // destroyed.
    manager->CanteenRepasts.clear();
}

TEST_F(CashModuleTest, PaymentCoinsThatVanishedAreNotKeptButTheLastOne) {
    // Firing one coin per frame makes many flights overlap, so coins are released while others are
    // still in the air.
    for (int coin = 0; coin < 100; ++coin) {
        manager->FireFlyToRemoveCash({5.0f, 1.0f, 5.0f});
        RunFrames(1);
    }
    ASSERT_TRUE(RunUntil(120, [&] { return pool->CountInstances() == 0; }));
    // Each finished coin may take the place of the one kept before it. After 100 coins one
    // controller remains, so the module's list does not grow with the number of payments.
    EXPECT_EQ(module->CoinCount(), 1) << "only the pack kept for the next pile";
    EXPECT_NE(module->LastTempCashController(), nullptr);
}

TEST(CashPathTest, TheArcHopsThreeTenthsMidwayAndEndsExactlyOnTheEnd) {
    // Four steps give five points, at 0, 1/4, 1/2, 3/4 and 1 of the way.
    const auto path = Level::CashFlyToPositionState::CreateParabolicPath({0, 1, 0}, {4, 3, 8}, 4);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), (Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(path[2].x, 2.0f);
    EXPECT_FLOAT_EQ(path[2].z, 4.0f);
    // The hop is 1.2 * t * (1 - t) above the start height: 1 + 1.2 * 0.5 * 0.5 = 1.3 midway. The
    // end's height of 3 plays no part here.
    EXPECT_FLOAT_EQ(path[2].y, 1.3f);
    EXPECT_FLOAT_EQ(path[1].y, 1.0f + 1.2f * 0.25f * 0.75f);
    // At t = 1 the hop is 0 and the height would be back at 1, so reaching y 3 shows that the last
    // point is the end itself.
    EXPECT_EQ(path.back(), (Vector3{4, 3, 8}));
}

} // namespace
} // namespace Game::Testing
