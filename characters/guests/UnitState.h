#pragma once

#include "framework/core/State.h"

class LevelView;

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::UI {
class GameView;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class LineController;
class ToiletController;
class UnitController;
} // namespace Game::Level

namespace Game::Level::Unit {

// Base of the walking characters' states: what a guest's states are injected with from the
// guest's own context, and the routing that sends a guest on from one place to the next.
// Every routing operation ends by switching the guest's state and falls back instead of
// failing: a missing or unbought place leads to the next choice and finally to the exit.
class UnitState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;
    // Releases a guide camera follow. Concrete states replace it and do not.
    void Dispose() override;

    // The chance of the routing choices after a visit.
    static constexpr float probability = 0.9f;
    // The arrival allowance of a horse-stall ride.
    static constexpr float arrivalThreshold = 0.5f;

protected:
    void WalkToRemove();
    // Sends another guest (one seated beside this one) to the exit.
    void WalkToRemove(UnitController& unit) const;
    void WalkToToilet();
    void WalkWholeToilet();
    void WalkToCanteen();
    void WalkToSpecial();
    void WalkToHorsePark();
    void WalkToBonfire();
    // When a guide step made the camera follow someone other than the player, gives the
    // camera and the joystick back to the player 3 s later (real time; ends with the level).
    void CloseFollowGuid();
    // A uniform draw in [0, 1) below `probability`.
    static bool Probable();

    // The level view and the game view, when the guest's context has them (a bare test
    // level may not): null otherwise.
    ::LevelView* LevelViewOrNull() const;
    UI::GameView* GameViewOrNull() const;
    // The tuning values of the guest's context, else the loaded ones.
    const Config::GameConfig& Tuning() const;

    UnitController* _unit = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;

    // Takes the line's first free place for the guest and walks there; false when full.
    bool JoinLine(LineController* line);

private:
    // Sends the guest to a free cabin of this toilet, else into its queue; false when both are full.
    bool SendToToilet(ToiletController& toilet);
};

} // namespace Game::Level::Unit
