#pragma once

#include <string>

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/knapsack/KnapsackHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::Config {
class GameConfig;
}

namespace Game::UI::Hud {

// The knapsack window, opened from the main HUD's test panel: the slots of the saved knapsack,
// the units held against the capacity, and more capacity for pearls. Selling is the item
// panel's (TooltipSystem).
class KnapsackHudMediator : public Game::Core::UI::Mediator<KnapsackHudView> {
public:
    static constexpr const char* PearlShortfall = "珍珠不足!";

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void InitializeSlots();
    void SetText();
    void OnClickBuy();
    void BuySucCallback(bool confirmed);
    void OnClickClose();

    int cost = 0;
    int count = 0;

private:
    void Connect(bool on);

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Config::GameConfig* _gameConfig = nullptr;
};

} // namespace Game::UI::Hud
