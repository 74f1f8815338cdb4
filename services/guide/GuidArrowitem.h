#pragma once

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseHud.h"

namespace Game::Guide {

// A small arrow on a control that shows while one of its guide steps runs
// ("Event_GuidItemGroup" with the step's id: shown when it opens, hidden when it closes).
class GuidArrowitem : public UI::Hud::BaseHud {
public:
    std::vector<int> idlist;
    Engine::Ref<Engine::GameObject> item;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGuidItemGroup(const std::any& payload);
};

} // namespace Game::Guide
