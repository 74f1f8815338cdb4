#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/task/ToDayTaskHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct ToDayTaskStorage;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The daily tasks window, opened by the main HUD's task button: today's tasks in their drawn
// order, each claimed by itself once its target is met, and the chest of the day once every task
// is claimed. A "前往" row closes the window so the player can go and do it. The list is drawn by
// the game manager (renewed at its renewal hour), never here. A claim and the chest are saved
// with their reward.
class ToDayTaskHudMediator : public Game::Core::UI::Mediator<ToDayTaskHudView> {
public:
    static constexpr float RowDelayStep = 0.03f;

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnAwardClick(ToDayTaskItemView* row);
    void OnChestClick();
    void OnCloseClick();

    const std::vector<Engine::Ref<ToDayTaskItemView>>& Slots() const { return slots; }

private:
    Game::Config::ToDayTaskStorage& Storage() const;
    bool IsClaimed(int id) const;
    void LayOutRows();
    void DrawRows();
    void DrawChest();
    void RefreshBar(int level);
    void UpdateTime();
    void Subscribe(bool on);
    void Close();

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    std::vector<Engine::Ref<ToDayTaskItemView>> slots;
    float delay = 0.0f;
};

} // namespace Game::UI::Hud
