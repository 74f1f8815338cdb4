#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "data/config/AdsType.h"
#include "data/config/RideType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Engine {
class GameObject;
}
namespace Game::Level {
class CleanerController;
class PetController;
} // namespace Game::Level

namespace Game {

// What the services hub does to characters, the camera, the joystick and the floor's advert
// boxes. Those belong to the character and place code; its owners fill these in when it is
// built (the play state wires them). An empty function means "not in the game yet": the hub
// then acts as the comment of each field says, never fails.
struct ServicesHubHooks {
    // The joystick is being touched. Absent: never touched.
    std::function<bool()> IsJoystickTouched;

    // The player figure shows a ride now. Absent: it shows the ride the hub last asked for.
    std::function<bool()> PlayerShowsRide;
    // The player controller puts the player on that ride / takes the ride away.
    // Absent: only the hub's own record of the ride changes.
    std::function<void(Config::RideType)> CreateRideView;
    std::function<void()> DestroyRideView;

    // Builds the pet's controller from its scene object (and switches it to its idle state).
    // Absent: a controller that only knows its figure.
    std::function<std::unique_ptr<Level::PetController>(Engine::Ref<Engine::GameObject> petObject)> MakePet;
    // Stops the pet's navigation agent before the pet goes. Absent: nothing.
    std::function<void(Level::PetController&)> StopPet;

    // Flies the camera to a target and calls back on arrival (and zooms in: true, 10, 0.8).
    // Absent: arrival at once.
    std::function<void(Engine::Ref<Engine::Transform> target, std::function<void()> onArrive)> FlyCameraTo;
    // Refreshes one cleaner's model and switches its speed-up effect. Absent: nothing.
    std::function<void(Level::CleanerController&, bool boosted)> UpdateCleaner;

    // One advert box of the floor, as the box choice reads it.
    struct AdsBox {
        Engine::Vector3 position;
        int area = 0;
        std::function<void(bool shown)> SetShown;
    };
    // The level's boxes of one kind, in list order. Absent: the game manager's AdsBoxViews.
    std::function<std::vector<AdsBox>(Config::AdsType)> AdsBoxesOfKind;

    // The device's clock. Absent: the device's calendar clock (Engine::LocalClock).
    std::function<std::time_t()> Now;
};

} // namespace Game
