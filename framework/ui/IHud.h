#pragma once

namespace Engine {
class GameObject;
}

namespace Game::UI::Hud {

// A window view as the window manager sees it.
class IHud {
public:
    virtual ~IHud() = default;
    virtual void SetIsActive(bool active) = 0;
    virtual Engine::GameObject& GetGameObject() const = 0;
};

} // namespace Game::UI::Hud
