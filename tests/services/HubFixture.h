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
#include "framework/flow/GameManager.h"
#include "framework/flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/CommonHintHubView.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {

// One table row for a test: column name -> field text; columns not named read "0"
// (the enumeration columns read their None member).
using Row = std::map<std::string, std::string>;

template <class Table> void LoadRows(const std::vector<Row>& rows) {
    std::string text;
    for (const auto& column : Table::Columns())
        text.append(column.name).append(",");
    text.back() = '\n';
    for (const Row& row : rows) {
        for (const auto& column : Table::Columns()) {
            const auto field = row.find(std::string(column.name));
            text += field != row.end() ? field->second : "0";
            text += ',';
        }
        text.back() = '\n';
    }
    Table::LoadFromCSV(text);
}

// A fresh world and stored preferences, a game view with the toast window, the window
// manager, and a level's game manager handed to a fresh services hub the way the play state
// does it. Records what the hub raises on the bus.
class HubFixture : public TestSupport::EngineTest {
protected:
    HubFixture();
    ~HubFixture() override;

    // Makes the level's game manager and starts the hub on it (RefNewScene, Initialize,
    // OnSetIncomeAddition).
    void StartLevel();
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
