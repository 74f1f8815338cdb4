// GameModel.Save: the whole model serialised and written to the preference store with a
// flush, as after every purchase, reward and collection. The model holds three hotels played
// and every record filled.

#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using namespace Game::Config;

l_TaskConfig Task(int id, TaskType kind, int position) {
    l_TaskConfig row;
    row.Id = id;
    row.TaskCode = kind;
    row.TaskText = "完成任务{0}次";
    row.Hotel = 1;
    row.Rate = 3;
    row.MaxRate = 10;
    row.AwardCode = AwardType::Pearl;
    auto drawn = row.DrawnAt(position);
    drawn.CurrentCount = position;
    return drawn;
}

void FillAllRecords(Game::Domain::GameModel& model) {
    model.SetActivity_Spectial(4);
    for (int step = 0; step <= 29; ++step)
        model.GuideModeList.push_back({"引导" + std::to_string(step), step, 1, false});

    model.InventoryTypes() = {InventoryType::Booze, InventoryType::Saddle, InventoryType::Wood,
                              InventoryType::Elixir};
    model.HotelList() = {1, 2, 3};
    model.UpGradesList() = {4, 7, 2};
    model.MapStorageData().AdditionList = {1, 2, 3, 4, 5, 6};

    auto& pass = model.PassCardStorage();
    pass.lvl = 14;
    pass.guangAll = 1890;
    pass.guangNow = 35;
    pass.isGetHigh = true;
    for (int id = 1; id <= 13; ++id) {
        pass.freeCards.push_back(id);
        pass.highCards.push_back(id);
    }

    auto& signIn = model.SignInStorage();
    signIn.signInDayNum = 17;
    signIn.signInDay = model.GetKey("2026/12/26");
    signIn.SignInLengData = {3, 7, 14};

    auto& tasks = model.ToDayTaskStorage();
    tasks.dayTask.Id = 1;
    tasks.dayTask.IsDayTask = true;
    tasks.dayTask.MaxRate = 5;
    tasks.dayTask.AwardCode = AwardType::Pearl;
    tasks.dayTask.AwardCount = 20;
    tasks.dayTask.TaskText = "今日任务";
    const TaskType kinds[] = {TaskType::SupplyWine, TaskType::BuildRoom, TaskType::CleanRoom,
                              TaskType::UsePet, TaskType::SupplyWood};
    for (int i = 0; i < 5; ++i)
        tasks.dayTaskData.push_back(Task(i + 2, kinds[i], i));
    tasks.taskInDay = model.GetKey("2026/12/26");
    tasks.taskInHour = "10";
    tasks.receivedTask = {2, 3};

    auto& shop = model.ShoppingStorage();
    shop.shopInDay = model.GetKey("2026/12/26");
    shop.exchangeCashBuyCount = {1, 0, 2, 0, 0, 1};
    shop.getPearlBuyCount = {0, 1, 0, 0};
    shop.advShopBuyCount = {1, 1, 0};
    shop.specialGiftAdvCount = {2, 1};
    shop.getPearlAdvCount = {0, 3, 0, 0};
    shop.highGiftCurrentRatio = 0.6f;
    shop.surpriseGiftCurrentRatio = 0.8f;
    shop.shopCashCurrentRatio = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    shop.shopPearCurrentRatio = {0.75f, 0.8f, 0.85f, 0.9f};

    auto& person = model.PersonPowerAndPifuStorage();
    person.addition_Income = 0.25f;
    person.addition_Transfer = 2;
    person.addition_Speed = 0.15f;
    person.addition_CollectRadius = 0.1f;
    person.addition_Tip = 0.05f;
    person.addition_CleraSpeed = 0.2f;
    person.addition_CleraRadius = 0.1f;
    person.PersonPifuList = {1, 2, 4, 5};

    for (int hotel = 1; hotel <= 3; ++hotel)
        model.LevelProgressStorageList().push_back(
            {0, {"Free", "High"}, {hotel * 10 + 1, hotel * 10 + 2}, {2, 0}});
    model.SurveyList() = {1, 2, 3};

    auto& times = model.TimesModel();
    times.Dur_Time_HighGift = 3600;
    times.Ref_Time_HighGift = 7200;
    times.Dur_Time_SurpriseGift = 1800;
    times.Ref_Time_SurpriseGift = 5400;
    times.Dur_Time_ShopCash = 900;
    times.Ref_Time_ShopCash = 86400;
    times.Dur_Time_PassCard = 1209600;
    times.Ref_Time_Vip = 180;
    times.Dur_Time_RunBrother = 300;
    times.Ref_Time_RunBrother = 120;

    auto& knapsack = model.KnapsackStorage();
    knapsack.capacityMax = 350;
    for (int id = 1; id <= 10; ++id) {
        knapsack.Slots.push_back(
            {{id, "物品" + std::to_string(id), "说明", "UITexture/knapsack/item_" + std::to_string(id), 99},
             id * 3});
        knapsack.capacityCur += id * 3;
    }
}

class TempStore {
public:
    TempStore() {
        std::random_device device;
        folder_ = std::filesystem::temp_directory_path() / ("hotel-bench-model-" + std::to_string(device()));
        Engine::Application::SetPersistentDataPath(folder_);
        Engine::PlayerPrefs::Open(folder_);
    }
    ~TempStore() {
        Engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

std::unique_ptr<Game::Domain::GameModel> FilledModel(const Game::Config::GameConfig& config) {
    Game::Domain::GameModel::SetLoginAccountSource(
        [] { return std::optional<std::string>("bench_account"); });
    auto model = Game::Domain::GameModel::Load(config);
    FillAllRecords(*model);
    return model;
}

void BM_GameModelSave(benchmark::State& state) {
    TempStore store;
    Game::Config::GameConfig config;
    auto model = FilledModel(config);
    // Every save carries a change, as after a purchase or a reward.
    for (auto _ : state) {
        ++model->TimesModel().Ref_Time_Vip;
        model->Save();
    }
    state.counters["bytes"] = static_cast<double>(Engine::PlayerPrefs::GetString("Trovask_Manager").size());
}
BENCHMARK(BM_GameModelSave)->Unit(benchmark::kMicrosecond);

// A save with nothing changed in the JSON-held part (a cash collection changes only per-key values).
void BM_GameModelSaveUnchanged(benchmark::State& state) {
    TempStore store;
    Game::Config::GameConfig config;
    auto model = FilledModel(config);
    model->Save();
    for (auto _ : state)
        model->Save();
}
BENCHMARK(BM_GameModelSaveUnchanged)->Unit(benchmark::kMicrosecond);

// The tree serialisation alone, without the store.
void BM_GameModelToJson(benchmark::State& state) {
    TempStore store;
    Game::Config::GameConfig config;
    auto model = FilledModel(config);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::JsonRecord::ToJson(*model).dump());
}
BENCHMARK(BM_GameModelToJson)->Unit(benchmark::kMicrosecond);

// The direct text writer Save uses.
void BM_GameModelDump(benchmark::State& state) {
    TempStore store;
    Game::Config::GameConfig config;
    auto model = FilledModel(config);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::JsonRecord::Dump(*model));
}
BENCHMARK(BM_GameModelDump)->Unit(benchmark::kMicrosecond);

void BM_GameModelLoad(benchmark::State& state) {
    TempStore store;
    Game::Config::GameConfig config;
    FilledModel(config)->Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::Domain::GameModel::Load(config));
}
BENCHMARK(BM_GameModelLoad)->Unit(benchmark::kMicrosecond);

} // namespace
