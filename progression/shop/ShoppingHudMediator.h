#pragma once

#include "framework/ui/Mediator.h"
#include "progression/shop/ShoppingHudView.h"

namespace Game::UI::Hud {

// The shop, opened on a tab (0 the first, 2 cash, 3 pearls, 4 the guide's tab). Declared here
// with its argument; the shop itself is not built yet (its view is not in the start scene).
class ShoppingHudMediator : public Game::Core::UI::Mediator<ShoppingHudView> {
public:
    explicit ShoppingHudMediator(int tab) : Tab(tab) {}
    void Show() override {}
    void Hide() override {}

    int Tab;
};

} // namespace Game::UI::Hud
