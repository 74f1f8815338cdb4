#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "engine/core/Ref.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/CommonHintHubView.h"
#include "tests/support/GameManagerFixture.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {

// A fresh world and stored preferences, a game view with the toast window, the window
// manager, and a level's game manager handed to a fresh services hub the way the play state
// does it. Records what the hub raises on the bus.
class HubFixture : public TestSupport::EngineTest {
protected:
    HubFixture();
    ~HubFixture() override;

    // Makes the level's game manager and starts the hub on it (RefNewScene, Initialize,
    // OnSetIncomeAddition). Hooks left empty take the game's own (the device clock, ...).
    void StartLevel(GameManagerHooks hooks = {});
    // Drops the level as the play state does at its end.
    void EndLevel();

    LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    Domain::GameModel& Model() { return *manager->Model; }

    // The texts of the toast lines rising now.
    std::vector<std::string> ToastLines() const;
    // Everything raised under a bus name since the fixture started (or the last Clear).
    std::vector<std::any>& Raised(const std::string& name) { return raised[name]; }
    void Listen(const std::string& name);
    std::vector<Config::HudButtonMode> Buttons(Config::ButtonType type);

    static void ClearTables();
    // The timed offers and the pass-card season, the one row of each kind the hub runs.
    static void LoadOfferRows(const std::string& seasonEnd = "2026/12/31",
                              const std::string& seasonRefresh = "2027/1/31");

    Config::GameConfig config;
    Injection::Context context;
    Injection::Injector injector{context};
    Managers::HudManager hudManager;
    Engine::Ref<UI::GameView> gameView;
    Engine::Ref<UI::Hud::CommonHintHubView> toast;
    std::unique_ptr<GameManager> manager;
    std::map<std::string, std::vector<std::any>> raised;
    std::vector<std::string> listened;
    std::string account = "player1";
};

} // namespace Game::Testing
