#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One countdown badge of a running booster on the main HUD (ride, pet, chicken blood).
class GamePlayImgComView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Image> _icon;

    // Shows the time left while it is above 0; at 0 or less the badge hides itself and stops
    // the countdown's ticking sound.
    void ShowTime(int seconds);
};

} // namespace Game::UI::Hud
