#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerView.h"
#include "characters/common/UnitController.h"
#include "characters/common/UnitView.h"
#include "characters/common/UnitViewComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/LevelModules.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "places/common/LoaderController.h"
#include "places/entity/EntityModule.h"
#include "data/tables/l_RestConfig.h"
#include "places/common/ItemToiletController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletModule.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityModule.h"
#include "services/LoadResourceController.h"
#include "tests/places/support/TestPadWorker.h"
#include "tests/support/HotelSceneFixture.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {

// A hotel as the play state builds its places, on the authored scene with the guide off: the
// timer driven every frame, the entity module, then the toilet module; a pad worker stands in
// for the player's pad states, and guests or a player figure are made on demand.
class HotelPlacesFixture : public HotelSceneFixture {
protected:
    void SetUp() override {
        HotelSceneFixture::SetUp();
        LoadResourceController::ResetForTests();
        LoadResourceController::IsGuidPattern = false;
        Level::RegisterUnitViewComponents();
    }
    void TearDown() override {
        EndLevel();
        guests.clear();
        if (manager) manager->Player = nullptr;
        player.reset();
        worker.reset();
        timer.reset();
        hudManager.reset();
        LoadResourceController::ResetForTests();
        HotelSceneFixture::TearDown();
    }

    // Loads the hotel and builds its place modules when the scene has loaded, before its objects
    // start, as the play state does.
    void Play(int hotel = 1) {
        StartLevel(hotel);
        timer = std::make_unique<Core::Timer>();
        startScene->AddComponent<TimerDriver>()->timer = timer.get();
        hudManager = std::make_unique<Managers::HudManager>();
        injector = std::make_unique<Injection::Injector>(*root);
        root->Install(*timer, *hudManager, *injector);
        const auto loaded = [this](Engine::Scene, Engine::LoadSceneMode) { OnHotelLoaded(); };
        Engine::SceneManager::sceneLoaded += {this, loaded};
        const bool ok = LoadHotel(hotel);
        Engine::SceneManager::sceneLoaded -= {this, loaded};
        ASSERT_TRUE(ok);
        ASSERT_TRUE(levelView);
        worker = std::make_unique<TestPadWorker>(*manager, *timer);
    }
    void OnHotelLoaded() {
        levelView = Engine::SceneObject::FindObjectOfType<LevelView>();
        if (!levelView) return;
        root->Install(*levelView);
        LoadResourceController& hub = LoadResourceController::GetInstance();
        hub.mLevelView = levelView;
        hub.mContext = root.get();
        hub.Initialize();
        hub.IsGuidPattern = false; // the guide stays off in these tests
        if (beforeModules) beforeModules();
        BuildModules();
    }
    // The level ends and starts again on the same scene, as after a restart: saved values only.
    void Restart() {
        EndLevel();
        if (beforeModules) beforeModules();
        BuildModules();
    }
    // The entity, toilet and utility modules (the storeroom, the loaders, the goods), as the play
    // state builds them.
    void BuildModules() {
        modules.AddModule<Level::Entity::EntityModule, Level::Entity::EntityModuleView>(*levelView, *injector);
        toiletModule =
            &modules.AddModule<Level::Toilet::ToiletModule, Level::Toilet::ToiletModuleView>(*levelView, *injector);
        utilityModule = &modules.AddModule<Modules::Utility::UtilityModule, Modules::Utility::UtilityModuleView>(
            *levelView, *injector);
        storeroom = utilityModule->Storeroom();
    }
    void EndLevel() {
        modules.DisposeLevelModules();
        // The play state makes a new game manager for every level; this one lives on, so the ended
        // level's pads (freed with their places) must not stay registered in it.
        for (Level::ItemController* pad : std::vector<Level::ItemController*>(manager->Items()))
            manager->RemoveItem(pad);
        utilityModule = nullptr;
        storeroom = nullptr;
    }

    // A guest figure (no navigation agent: it walks straight lines) at a point.
    Level::UnitController& MakeGuest(Engine::Vector3 at) {
        auto figure = Engine::GameObject::Create("Guest");
        figure->transform().SetPosition(at);
        guests.push_back(std::make_unique<Level::UnitController>(figure->AddComponent<Level::UnitView>(), 0,
                                                                 *root, true));
        return *guests.back();
    }
    // The player's figure standing at a point.
    Level::PlayerController& MakePlayer(Engine::Vector3 at) {
        auto figure = Engine::GameObject::Create("Player");
        figure->transform().SetPosition(at);
        player = std::make_unique<Level::PlayerController>(figure->AddComponent<Level::PlayerView>(), *root);
        manager->Player = player.get();
        return *player;
    }
    int Saved(const std::string& suffix) const { return Engine::PlayerPrefs::GetInt(account + "_" + suffix, -1); }
    float Seconds() const { return timer->Time(); }

    // Whether a place (any controller with states) is in that state.
    template <class State, class Place> static bool IsIn(const Place& place) {
        return dynamic_cast<State*>(place.CurrentState()) != nullptr;
    }
    // The level's toilet of that number, and one of its cabins.
    Level::ToiletController& Toilet(int number) const {
        return **std::find_if(manager->Toilets.begin(), manager->Toilets.end(),
                              [number](Level::ToiletController* toilet) { return toilet->Config->Number == number; });
    }
    static Level::ItemToiletController& Cabine(Level::ToiletController& toilet, int index) {
        return *toilet.CabinesMap[static_cast<size_t>(index)].first;
    }
    // The level's loader (or canteen waiter) of that number.
    Level::LoaderController& Loader(int number) const {
        return **std::find_if(manager->Loaders.begin(), manager->Loaders.end(),
                              [number](Level::LoaderController* loader) { return loader->Model->Number == number; });
    }

    // Runs on the loaded scene just before the places are built (a test may break a view).
    std::function<void()> beforeModules;
    Engine::Ref<LevelView> levelView;
    std::unique_ptr<Core::Timer> timer;
    std::unique_ptr<Managers::HudManager> hudManager;
    std::unique_ptr<Injection::Injector> injector;
    Level::LevelModules modules;
    Level::Toilet::ToiletModule* toiletModule = nullptr;
    Modules::Utility::UtilityModule* utilityModule = nullptr;
    Level::UtilityController* storeroom = nullptr;
    std::unique_ptr<TestPadWorker> worker;
    std::unique_ptr<Level::PlayerController> player;
    std::vector<std::unique_ptr<Level::UnitController>> guests;
};

} // namespace Game::Testing
