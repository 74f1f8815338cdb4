/*
 * Brings up a playable hotel on its authored scene for a test and takes it down again. Play starts
 * the level, loads the scene, fills the root context with the timer, HUD manager, level view and
 * injector, and then adds the entity and reception modules. Room, Desk and Queued read the running
 * level through the manager and the reception module, so they need a Play that returned true.
 * Leave ends a level in the middle of a test, while TearDown clears what is left at its end.
 */
#include "tests/support/HotelLevelFixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "characters/common/UnitViewComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/LineController.h"
#include "places/entity/EntityModule.h"
#include "places/entity/EntityModuleView.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/reception/ReceptionModuleView.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {

void HotelLevelFixture::SetUp() {
    HotelSceneFixture::SetUp();
    LoadResourceController::ResetForTests();
    LoadResourceController::IsGuidPattern = true;
    Level::RegisterUnitViewComponents();
}

void HotelLevelFixture::TearDown() {
    // The modules are disposed first, while the timer, HUD manager, root context and world they
    // were built among still exist.
    modules.DisposeLevelModules();
    timer.reset();
    hudManager.reset();
    LoadResourceController::ResetForTests();
    HotelSceneFixture::TearDown();
}

bool HotelLevelFixture::Play(int number, const std::function<void()>& beforeModules) {
    hotel = number;
    StartLevel(hotel);
    // An empty std::function tests false, so the default argument skips this step.
    if (beforeModules) beforeModules();
    if (!LoadHotel(hotel)) return false;
    levelView = Engine::SceneObject::FindObjectOfType<LevelView>();
    if (!levelView) return false;
    timer = std::make_unique<Core::Timer>();
    startScene->AddComponent<TimerDriver>()->timer = timer.get();
    hudManager = std::make_unique<Managers::HudManager>();
    injector = std::make_unique<Injection::Injector>(*root);
    // Installed before AddModule runs, because the injector handed to the modules is built on this
    // root context.
    root->Install(*timer, *hudManager, *levelView, *injector);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.mLevelView = levelView;
    hub.Initialize(); // as the play state does
    modules.AddModule<Level::Entity::EntityModule, Level::Entity::EntityModuleView>(*levelView, *injector);
    reception = &modules.AddModule<Level::Reception::ReceptionModule, Level::Reception::ReceptionModuleView>(
        *levelView, *injector);
    return true;
}

bool HotelLevelFixture::Leave() {
    modules.DisposeLevelModules();
    reception = nullptr;
    Engine::SceneObject::DestroyImmediate(startScene);
    // A scene's build index is its hotel number, so the number kept by Play selects the scene to
    // unload.
    const auto unloading = Engine::SceneManager::UnloadSceneAsync(hotel);
    // Unloading completes over frames, so up to 60 are run while waiting. If that is not enough,
    // the services below stay for TearDown to release.
    if (!RunUntil(60, [&] { return unloading->isDone(); })) return false;
    // The hub holds a bare pointer to the manager, so it is cleared before the manager is
    // destroyed.
    LoadResourceController::GetInstance().mGameManager = nullptr;
    injector.reset();
    root.reset();
    hudManager.reset();
    timer.reset();
    manager.reset();
    return true;
}

Level::RoomController& HotelLevelFixture::Room(int number) const {
    // Rooms are matched by the number in their model, not by their position in the list.
    const auto found = std::find_if(manager->Rooms.begin(), manager->Rooms.end(),
                                    [number](Level::RoomController* room) { return room->Model->Number == number; });
    if (found == manager->Rooms.end()) throw std::out_of_range("no room " + std::to_string(number));
    return **found;
}

Level::ItemReceptionController& HotelLevelFixture::Desk(int index) const {
    // The index is a position in the reception's item list, counted from 0, and the caller must
    // keep it in range.
    return *reception->Reception()->Items()[static_cast<size_t>(index)];
}

int HotelLevelFixture::Queued(int queue) const {
    int count = 0;
    // A place mapped to a null unit is free and adds 0. A line of three places with one free gives
    // 2.
    for (const auto& [place, unit] : reception->Reception()->Lines()[static_cast<size_t>(queue)]->PlaceUnitMap)
        count += unit != nullptr;
    return count;
}

} // namespace Game::Testing
