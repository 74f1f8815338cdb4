#pragma once

#include <string>
#include <string_view>

#include "characters/common/UnitStaffView.h"
#include "characters/player/PlayerViewVfx.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// The player's figure: the goods holder while riding, the name of the current state (which
// shows the broom while cleaning), the cleaning ring, and the food and wine pot props.
class PlayerView : public UnitStaffView {
public:
    Engine::Ref<Engine::Transform> RideInventoryHolder;
    Engine::Ref<Engine::Transform> CircleRange;
    Engine::Ref<Engine::GameObject> broom;
    Engine::Ref<Engine::GameObject> food;
    Engine::Ref<Engine::GameObject> winePot;
    Engine::Ref<PlayerViewVfx> ViewVfx;

    const std::string& CurrentState() const { return _currentState; }
    // Stores the state's class name; the broom shows only in the cleaning states, and the
    // cleaning effect plays exactly while the broom is shown.
    void SetCurrentState(std::string_view className);

    void Drink(bool show) override;
    void Feed(bool show) override;

private:
    std::string _currentState;
};

} // namespace Game::Level
