#pragma once

#include <string_view>

namespace Engine {
class Collider;
}
namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level {

// What the place trigger volumes share: the level being played and the tags of what enters.
struct PlaceTriggers {
    // The played level's game manager; null when none is played. A volume keeps the one of
    // its start and acts only while that level is still the one played.
    static GameManager* PlayedLevel();
    static bool IsStillPlayed(const GameManager* manager);
    static ::Game::UI::GameView* GameView();
    static bool Is(const Engine::Collider& other, std::string_view tag);
    // Turns the camera rig to a yaw sign (0: the normal view).
    static void SetCameraSign(const ::Game::UI::GameView* gameView, int sign);
};

} // namespace Game::Level
