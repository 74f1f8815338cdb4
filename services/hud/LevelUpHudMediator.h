#pragma once

#include <memory>
#include <vector>

#include "data/tables/progression/l_AwardConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/LevelUpHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The level-up window, opened with no arguments once the flying stars raised the hotel's level
// (the new level is stored before it opens). Shows the level, its wall decoration and ride, and
// its rewards; a ride is unlocked at the opening. The rewards are taken as they are, doubled for
// 3 pearls or doubled for an advert, and the award window that follows grants them.
class LevelUpHudMediator : public Game::Core::UI::Mediator<LevelUpHudView> {
public:
    static constexpr int DoublePrice = 3;
    static constexpr int AdvertPlacement = 67; // entry of the analytics event list

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    // Passes the rewards, currencies multiplied by `multiple`, to the award window.
    void GetAwardClick(int multiple);

    int hotel = 0;
    int level = 0;
    std::vector<Game::Config::l_AwardConfig> LevelAwards; // this window's copies of the rows

private:
    void OnGetClick();
    void OnDiamondClick();
    void OnVideoClick();
    void Close();
    void UnlockRide(const Game::Config::l_AwardConfig& award);
    void Subscribe(bool on);

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    std::vector<Engine::Ref<ComAwardItemView>> _slots;
    bool _taken = false;                                         // the award window has the rewards
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
};

} // namespace Game::UI::Hud
