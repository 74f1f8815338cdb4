#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Game::UI::Hud {

class IHud;

// Where the window manager finds the view of a window it opens: the start scene's game view,
// which lives in the game's flow above the framework, offers its window views through this and
// is found under it in the root context.
class IHudViews {
public:
    virtual ~IHudViews() = default;
    // Every window view, each once.
    virtual std::vector<Engine::Ref<IHud>> AllHuds() const = 0;
};

} // namespace Game::UI::Hud
