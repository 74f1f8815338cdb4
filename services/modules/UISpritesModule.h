#pragma once

#include <any>
#include <string>

#include "engine/core/Vector3.h"
#include "flow/Module.h"
#include "services/modules/UISpritesModuleView.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::Level::Interface {

// The level module of the flying interface sprites (after the cash module): a bought place
// sends its build stars from the player to the star bar, where each landed star counts and the
// last one may raise the hotel's level; a reward sends its currency icons to their counters.
// Stars still in the air are kept in a saved per-hotel count, so a flight cut short by leaving
// the level is credited at the next level start.
class UISpritesModule : public Module<UISpritesModuleView> {
public:
    explicit UISpritesModule(Engine::Ref<UISpritesModuleView> view);
    ~UISpritesModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void AddGameProgress(Engine::Vector3 position, int progressDelta, int progressDeltaPass);
    void CashTwenInfo(const std::any& payload);
    // Raises the hotel's level when the stars fill the current one; true when the level-up
    // window opened.
    bool CheckIfReachNewLvl(int stars);

    // The saved count of stars of the current hotel that are flying and not counted yet.
    int PendingStars() const;
    static std::string PendingStarsKey(int hotel);

private:
    void OnOneFinished();
    void OnOnePassFinished();
    void OnAllFinished(int count);
    bool CountStars(int stars);
    void CommitLandedStars();
    void SetPendingStars(int stars);
    void CreditPendingStars();

    GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    bool _listening = false;
    int _landed = 0; // stars landed since the last count
};

} // namespace Game::Level::Interface
