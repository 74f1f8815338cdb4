// The game manager's daily refresh: the day's tasks (from 09:00), the shop's daily counters
// and, once per account, the knapsack's default contents; and the day and hour keys with
// which the records note when they last renewed. All times are the device's local time.
#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/Log.h"
#include "flow/GameManager.h"

namespace Game {

namespace {
namespace Tables = ::Game::Config;
} // namespace

std::tm GameManager::Now() const {
    return _hooks.LocalTime();
}

std::string GameManager::LoadToday() const {
    const std::tm now = Now();
    char date[16];
    std::strftime(date, sizeof(date), "%Y/%m/%d", &now);
    return Model->GetKey(date);
}

std::string GameManager::LoadHour() const {
    return std::to_string(Now().tm_hour);
}

bool GameManager::IsRefTask() const {
    if (Now().tm_hour < TaskRenewalHour) return false;
    const auto& tasks = Model->ToDayTaskStorage();
    if (tasks.taskInDay != LoadToday()) return true;
    // Renewed today: only a renewal made before 08:00 (by an older build) is renewed again.
    int hour = 0;
    const auto [end, error] =
        std::from_chars(tasks.taskInHour.data(), tasks.taskInHour.data() + tasks.taskInHour.size(), hour);
    if (error != std::errc() || end != tasks.taskInHour.data() + tasks.taskInHour.size()) return false;
    return hour <= 7;
}

bool GameManager::IsShopDay() const {
    return Model->ShoppingStorage().shopInDay != LoadToday();
}

bool GameManager::IsSiginDay() const {
    const bool newDay = Model->SignInStorage().signInDay != LoadToday();
    if (Model->Hotel() == Config->DefaultHotel) return newDay && Model->LoadLvl(0) > 3;
    return newDay;
}

void GameManager::RefInitializeDate() {
    if (IsRefTask()) RefreshDayTasks();
    if (IsShopDay()) RefreshShopCounters();
    RefreshDefaultKnapsack();
}

void GameManager::RefreshDayTasks() {
    // Without a day row there is nothing to renew: keep what is saved.
    const Tables::l_TaskConfig* day = Tables::l_TaskConfig::DayRow();
    if (day == nullptr) return;
    // The drawn tasks are copies: the table's rows keep their own texts and targets, so a
    // later renewal in the same run starts again from the table.
    auto& tasks = Model->ToDayTaskStorage();
    tasks.dayTaskData =
        Tables::l_TaskConfig::DrawDay(static_cast<int>(Model->HotelList().size()), Model->LoadLvl(3),
                                      [this](int count) { return _hooks.RandomRange(0, count); });
    tasks.dayTask = *day;
    tasks.taskInDay = LoadToday();
    tasks.taskInHour = LoadHour();
    tasks.isGet = false;
    tasks.receivedTask.clear();
    Model->Save();
}

void GameManager::RefreshShopCounters() {
    auto& shop = Model->ShoppingStorage();
    // Every renewal fits the counters to the rows the table has now, keeping their values.
    shop.FitCounters(Tables::ShoppingStorage::CountsOfShopTable());
    shop.shopInDay = LoadToday();
    std::fill(shop.advShopBuyCount.begin(), shop.advShopBuyCount.end(), 0);
    Model->Save();
}

void GameManager::RefreshDefaultKnapsack() {
    auto& knapsack = Model->KnapsackStorage();
    if (knapsack.capacityMax != 0) return;
    const auto asset = Engine::Resources::LoadJson("KnapsackDefaultItem");
    if (!asset) {
        // Try again at the next refresh rather than set the knapsack up without its items.
        Log::Error("KnapsackDefaultItem: the default knapsack contents are missing");
        return;
    }
    std::vector<Tables::InventorySlot> slots;
    try {
        if (asset->contains("Slots")) Engine::JsonRecord::FromJson((*asset)["Slots"], slots);
    } catch (const std::exception& error) {
        Log::Error(std::string("KnapsackDefaultItem: unreadable default knapsack contents: ") + error.what());
        return;
    }
    knapsack.capacityCur = 0;
    knapsack.capacityMax = Config->KnapsackDefaultCapacity;
    knapsack.Slots.clear();
    for (auto& slot : slots) {
        knapsack.capacityCur += slot.count;
        knapsack.Slots.push_back(std::move(slot));
    }
    Model->Save();
}

} // namespace Game
