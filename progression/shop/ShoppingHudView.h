#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The shop's view (its widgets come with the shop).
class ShoppingHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
