#pragma once

namespace Game::UI::Hud {

// What the window manager needs of the newbie-guide mask: opening any window closes a guide
// step's mask that is showing. The mask's scene component implements this; the manager finds it
// among the scene's objects, so there is nothing to register.
class IGuideMask {
public:
    virtual ~IGuideMask() = default;
    virtual bool IsGuidIng() const = 0;
    virtual void CloseGuideMask() = 0;
};

} // namespace Game::UI::Hud
