#pragma once

#include <vector>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One skin in the character screen's skin tab: its head, its badge, and whether it is owned
// and worn. Its button raises ON_PIFU_CLICK with the cell.
class personPifuView : public BaseHud {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _head;
    Engine::Ref<Engine::Image> _bgdi;
    Engine::Ref<Engine::Image> style;
    Engine::Ref<Engine::GameObject> _isHave;  // shown while not owned
    Engine::Ref<Engine::GameObject> _hashave; // shown on the worn skin
    const Config::l_PersonPifuConfig* Config = nullptr;
    Engine::Event<personPifuView*> ON_PIFU_CLICK;

    // The skin of `row` among the `owned` ones, `worn` the skin being worn.
    void Initialize(const Config::l_PersonPifuConfig& row, const std::vector<int>& owned, int worn);
    void ButtonClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
