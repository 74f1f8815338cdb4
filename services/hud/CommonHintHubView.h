#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The toast window's view: the container the lines rise in and the hidden line template (a
// text somewhere among its children). One view serves every toast at once.
class CommonHintHubView : public BaseHud {
public:
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Engine::GameObject> _Item;

    void OnEnable() override;
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
