#pragma once

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The character showcase on the "3DShow" stage ("3DRoleShow"): one model per skin, entry n - 1
// the model of skin n, seen by a camera that draws into its own texture for the character
// screen and the growth-fund pop-up. The build shows while "Event_Show3D" says "True";
// "Event_Show3DId" picks the skin.
class Role3DController : public BaseHud {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _showRoleArray;
    Engine::Ref<Engine::GameObject> _build;
    Engine::Ref<Engine::GameObject> _comVfx;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShow(const std::any& payload);
    // Shows the model of skin n, walking; a skin outside 1..models keeps the model shown.
    void OnShowClick(int skin);
};

} // namespace Game::UI::Hud
