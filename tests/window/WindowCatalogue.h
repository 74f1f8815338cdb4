#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Core::UI {
class BaseMediator;
}
namespace TestSupport {
class HotelLaunch;
}

namespace WindowTest {

// One window the game can open: how it opens with arguments a player's game would give it
// (the hotel-1 play of a HotelLaunch), and whether the back key closes it.
struct OpenedWindow {
    const Game::Core::UI::BaseMediator* mediator = nullptr;
    Engine::Ref<Engine::GameObject> view;

    explicit operator bool() const { return mediator != nullptr && static_cast<bool>(view); }
};

struct WindowCase {
    std::string name; // the view's object name
    std::function<OpenedWindow(TestSupport::HotelLaunch&)> open;
    // False for a window whose closing leaves play (the content-update window of a level's
    // load goes back to loading the level): its close is proved by its own tests.
    bool closesInPlay = true;
};

// Every window whose view the start scene holds, in the order of its window list.
const std::vector<WindowCase>& EveryWindow();

// Whether that mediator is still among the open windows.
bool IsOpen(TestSupport::HotelLaunch& launch, const Game::Core::UI::BaseMediator* mediator);

} // namespace WindowTest
