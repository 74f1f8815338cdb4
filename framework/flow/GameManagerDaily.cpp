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
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/Log.h"
#include "framework/flow/GameManager.h"

namespace Game {

namespace {

namespace Tables = ::Game::Config;

// The five building and hiring kinds left out once hotel 3 is past level 30.
bool IsBuildingTask(Tables::TaskType code) {
    using T = Tables::TaskType;
    return code == T::BuildHotel || code == T::UpCleaner || code == T::HireCleaner || code == T::UpWaiter ||
           code == T::BuildRoom;
}

std::string ReplaceTarget(std::string text, int target) {
    const std::string value = std::to_string(target);
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

} // namespace

std::tm GameManager::Now() const { return _hooks.LocalTime(); }

std::string GameManager::LoadToday() const {
    const std::tm now = Now();
    char date[16];
    std::strftime(date, sizeof(date), "%Y/%m/%d", &now);
    return Model->GetKey(date);
}

std::string GameManager::LoadHour() const { return std::to_string(Now().tm_hour); }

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

bool GameManager::IsShopDay() const { return Model->ShoppingStorage().shopInDay != LoadToday(); }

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
    const Tables::l_TaskConfig* day = nullptr;
    for (const auto& row : Tables::l_TaskConfig::List())
        if (row.IsDayTask) {
            day = &row;
            break;
        }
    // Without a day row there is nothing to renew: keep what is saved.
    if (day == nullptr) return;

    const std::size_t hotelsOwned = Model->HotelList().size();
    const bool pastBuilding = Model->LoadLvl(3) > 30;
    std::vector<const Tables::l_TaskConfig*> candidates;
    for (const auto& row : Tables::l_TaskConfig::List()) {
        if (row.IsDayTask || row.Hotel > static_cast<int>(hotelsOwned)) continue;
        if (pastBuilding && IsBuildingTask(row.TaskCode)) continue;
        candidates.push_back(&row);
    }

    // Draw without repetition, as many as the day asks for or as exist. The drawn tasks are
    // copies: the table's rows keep their own texts and targets.
    const std::size_t count = static_cast<std::size_t>(std::max(day->MaxRate, 0));
    std::vector<Tables::l_TaskConfig> drawn;
    while (drawn.size() < count && !candidates.empty()) {
        const int last = static_cast<int>(candidates.size()) - 1;
        const int index = std::clamp(_hooks.RandomRange(0, last + 1), 0, last);
        Tables::l_TaskConfig task = *candidates[static_cast<std::size_t>(index)];
        candidates.erase(candidates.begin() + index);
        const int position = static_cast<int>(drawn.size()) + 1;
        task.TaskTargetCount = std::min(task.Rate * position, task.MaxRate);
        task.AwardCount = position;
        task.TaskText = ReplaceTarget(task.TaskText, task.TaskTargetCount);
        drawn.push_back(std::move(task));
    }

    auto& tasks = Model->ToDayTaskStorage();
    tasks.dayTask = *day;
    tasks.dayTaskData = std::move(drawn);
    tasks.taskInDay = LoadToday();
    tasks.taskInHour = LoadHour();
    tasks.isGet = false;
    tasks.receivedTask.clear();
    Model->Save();
}

void GameManager::RefreshShopCounters() {
    Tables::ShoppingStorage::RowCounts counts;
    for (const auto& row : Tables::l_ShopConfig::List()) {
        switch (row.ShopCode) {
        case Tables::ShopType::ExchangeCash: ++counts.exchangeCash; break;
        case Tables::ShopType::GetPearl: ++counts.getPearl; break;
        case Tables::ShopType::AdvFree: ++counts.advFree; break;
        case Tables::ShopType::HighGift:
        case Tables::ShopType::SurpriseGift: ++counts.gifts; break;
        default: break;
        }
    }
    auto& shop = Model->ShoppingStorage();
    // Every renewal fits the counters to the rows the table has now, keeping their values.
    shop.FitCounters(counts);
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
        if (asset->contains("Slots")) Engine::Json::FromJson((*asset)["Slots"], slots);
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
