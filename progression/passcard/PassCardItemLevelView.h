#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The level strip of a pass-card row: the slider up to the next row, its arrow while it is
// partly filled, the reached toggle and the mark of the current level.
class PassCardItemLevelView : public BaseHud {
public:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::GameObject> _jiantou;
    Engine::Ref<Engine::Toggle> _statetog;
    Engine::Ref<Engine::GameObject> _fire;

    // type 0 passed, 1 current, 2 ahead; value the slider's fill.
    void RefLevelView(int type, float value);

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
