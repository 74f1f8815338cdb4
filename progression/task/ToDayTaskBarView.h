#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace Game::UI::Hud {

// The chest bar of the daily tasks: while shown it runs its pending action when a fly-in ends
// ("Event_ListenCashTwen" "all").
class ToDayTaskBarView : public Engine::MonoBehaviour {
public:
    std::function<void()> pending;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
