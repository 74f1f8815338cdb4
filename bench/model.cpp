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
#include "tests/fixtures/FilledModel.h"

namespace {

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
    ModelTests::FillAllRecords(*model);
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
