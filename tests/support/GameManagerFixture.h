#pragma once

#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "flow/GameManager.h"

namespace Game::Testing {

// One table row for a test: column name -> field text; columns not named read "0"
// ("None" for the enumeration column Type).
using Row = std::map<std::string, std::string>;

// Parses rows into the row class's List through its own parser.
template <class Table> void LoadRows(const std::vector<Row>& rows) {
    std::string text;
    for (const auto& column : Table::Columns())
        text.append(column.name).append(",");
    text.back() = '\n';
    for (const Row& row : rows) {
        for (const auto& column : Table::Columns()) {
            const auto field = row.find(std::string(column.name));
            text += field != row.end() ? field->second : (column.name == "Type" ? "None" : "0");
            text += ',';
        }
        text.back() = '\n';
    }
    Table::LoadFromCSV(text);
}

// A fresh stored-preference folder, an empty table set, a scripted random source and a
// settable local clock; builds game managers against them.
class GameManagerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<GameManager> Build();
    GameManagerHooks Hooks();

    // The local time the next refresh sees.
    void SetClock(int year, int month, int day, int hour, int minute);
    // Values handed out by the random source in order; 0 once they run out.
    std::deque<int> rolls;
    std::vector<std::pair<int, int>> rollRanges;
    // The guide steps the game manager sees as done (none by default).
    std::set<int> guideStepsDone;

public:
    // Writes per-account values as the places would.
    void SavePurchased(int hotel, int prestige, Config::EntityType type, int number);
    void SaveLevel(int hotel, int prestige, Config::EntityType type, int number, int level);

protected:
    static void ClearTables();

    Config::GameConfig config;
    std::tm clock{};
    std::filesystem::path folder;
    std::string account = "player1";
    std::string channel = "oskiv";
    int shareClicks = 0;
    int unlockDequeues = 0;
};

} // namespace Game::Testing
