#pragma once

#include "engine/core/MonoBehaviour.h"
#include "framework/ui/IHud.h"

namespace Game::UI::Hud {

// Base of every window view and window cell: a scene component that is only activated and
// deactivated, never created by the window framework. Views subscribe their own widgets and
// bus events when enabled and remove them when disabled.
class BaseHud : public Engine::MonoBehaviour, public IHud {
public:
    // Whether the view's object is active by itself.
    bool IsActive() const;
    void SetIsActive(bool active) override;
    Engine::GameObject& GetGameObject() const override { return gameObject(); }

    void OnEnable() override = 0;
    void OnDisable() override = 0;
};

} // namespace Game::UI::Hud
