#pragma once

#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "framework/core/Inject.h"

namespace Game::UI::Hud {
class IHud;
}

namespace Game::Core::UI {

// The window controller as the window manager holds it: created anew at each opening with the
// window's arguments, injected, bound to the one view of its view type, dropped when closed.
class BaseMediator : public Engine::Object, public Injection::Injectable {
public:
    virtual std::type_index ViewType() const = 0;
    // Binds a view (null binds nothing); a view of another type throws std::bad_cast.
    virtual void Mediate(Game::UI::Hud::IHud* view) = 0;
    virtual void Unmediate() = 0;
    // Activates the view, then runs the window's Show.
    virtual void InternalShow() = 0;
    // Deactivates the view, then runs the window's Hide.
    virtual void InternalHide() = 0;

    // The window's name in the game, its view's object name ("SignInHud"): the window manager
    // sets it when it binds the view, and names the window so in its log.
    std::string windowName;
};

} // namespace Game::Core::UI
