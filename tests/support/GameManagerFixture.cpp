/*
 * Gives each test its own preference folder, empty tables, a scripted random source and a fixed
 * clock. SetUp points the process-wide sources at the fixture and TearDown detaches them. Build
 * hands a game manager hooks that read the fixture's fields at the time of each call, so a test
 * can change rolls, clock or channel after building.
 */
#include "tests/support/GameManagerFixture.h"

#include <atomic>
#include <unistd.h>

#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"

namespace Game::Testing {

void GameManagerFixture::SetUp() {
    static std::atomic<int> counter{0};
    // Process id and counter keep parallel processes and successive tests apart, as in
    // hotel_gm_4321_0 and hotel_gm_4321_1. A folder left by an earlier process with the same id is
    // emptied first.
    folder = std::filesystem::temp_directory_path() /
             ("hotel_gm_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::PlayerPrefs::Open(folder);
    // Captures the fixture and reads account on each call, so a test may switch accounts midway.
    // TearDown has to detach it before the fixture is gone.
    Domain::GameModel::SetLoginAccountSource([this] { return std::optional<std::string>(account); });
    // A launch earlier in the same process wires the opening hotel to the services hub.
    Domain::GameModel::SetOpeningHotelSource({});
    ClearTables();
    SetClock(2026, 12, 26, 10, 0);
}

void GameManagerFixture::TearDown() {
    // Preferences are closed before their folder is deleted.
    Engine::PlayerPrefs::Close();
    Domain::GameModel::SetLoginAccountSource({});
    Domain::GameModel::SetOpeningHotelSource({});
    ClearTables();
    std::filesystem::remove_all(folder);
}

// The tables are static and shared by the whole process. A table that tests start to load needs
// its Clear here, or its rows reach later tests.
void GameManagerFixture::ClearTables() {
    Config::l_AreaConfig::Clear();
    Config::l_RoomConfig::Clear();
    Config::l_RoomLvlConfig::Clear();
    Config::l_ReceptionConfig::Clear();
    Config::l_ReceptionLvlConfig::Clear();
    Config::l_PurchaseConfig::Clear();
    Config::l_RestConfig::Clear();
    Config::l_SpecialConfig::Clear();
    Config::l_PrestigeConfig::Clear();
    Config::l_CleanerConfig::Clear();
    Config::l_CleanerLvlConfig::Clear();
    Config::l_LoaderConfig::Clear();
    Config::l_LoaderLvlConfig::Clear();
    Config::l_TaskConfig::Clear();
    Config::l_ShopConfig::Clear();
}

// The hooks capture the fixture, so a manager built with them must not outlive it.
GameManagerHooks GameManagerFixture::Hooks() {
    GameManagerHooks hooks;
    hooks.RandomRange = [this](int min, int max) {
        // Each request is recorded, scripted or not. A scripted value is returned without a range
        // check; with none left, the result is min, so (1, 4) gives 1.
        rollRanges.emplace_back(min, max);
        if (rolls.empty()) return min;
        const int value = rolls.front();
        rolls.pop_front();
        return value;
    };
    hooks.LocalTime = [this] { return clock; };
    hooks.IsHasGuid = [this](int step) { return guideStepsDone.count(step) > 0; };
    hooks.ChannelName = [this] { return channel; };
    hooks.ShareClick = [this] { ++shareClicks; };
    hooks.UnlockAreaDequeue = [this] { ++unlockDequeues; };
    return hooks;
}

std::unique_ptr<GameManager> GameManagerFixture::Build() {
    return std::make_unique<GameManager>(config, Hooks());
}

// std::tm counts years from 1900 and months from 0: year 2026 is stored as 126 and month 12 as 11.
// A tm_isdst of -1 leaves daylight saving for mktime to decide.
void GameManagerFixture::SetClock(int year, int month, int day, int hour, int minute) {
    clock = std::tm{};
    clock.tm_year = year - 1900;
    clock.tm_mon = month - 1;
    clock.tm_mday = day;
    clock.tm_hour = hour;
    clock.tm_min = minute;
    clock.tm_isdst = -1;
    std::mktime(&clock); // fills the weekday and day of the year
}

// The key joins account, a fixed word and the entity id, so set account before calling.
// Preferences must be open, which SetUp sees to.
void GameManagerFixture::SavePurchased(int hotel, int prestige, Config::EntityType type, int number) {
    Engine::PlayerPrefs::SetInt(
        account + "_isPurchasedWord" +
            Utilities::MathUtil::GenerateEntityID(hotel, prestige, Config::EnumName(type), number),
        1);
}

// Same key scheme as SavePurchased with another word, so an entity's level and purchase are stored
// independently; saving a level does not mark it purchased.
void GameManagerFixture::SaveLevel(int hotel, int prestige, Config::EntityType type, int number, int level) {
    Engine::PlayerPrefs::SetInt(
        account + "_Key_Entitylvl" +
            Utilities::MathUtil::GenerateEntityID(hotel, prestige, Config::EnumName(type), number),
        level);
}

} // namespace Game::Testing
