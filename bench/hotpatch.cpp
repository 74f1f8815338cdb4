// A hot-fix hook's cost: the game asks the patch runtime for the cash pick-up radius (goal:
// under 1 us per call), against the unpatched question (no patch loaded).
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include "engine/files/Files.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "BuildPaths.h"

namespace {

constexpr const char* kRadius = "GameConfig.GetPlayerCashPileRadius";

void BM_PatchedHookCall(benchmark::State& state) {
    Engine::HotPatchRuntime runtime;
    const auto patch =
        Engine::Files::ReadText(std::filesystem::path(HOTEL_SOURCE_DIR) / "content/patches/hotfix.lua");
    if (!patch || !runtime.Load(*patch, "hotfix")) {
        state.SkipWithError("the shipped patch does not load");
        return;
    }
    double addition = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runtime.Call(kRadius, {addition, 1.5}));
        addition += 0.001;
    }
    Bench::ShowGoal(state, 1000, "ns");
}
BENCHMARK(BM_PatchedHookCall)->Iterations(100'000);

void BM_UnpatchedHookCall(benchmark::State& state) {
    Engine::HotPatchRuntime runtime;
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime.Call(kRadius, {0.2, 1.5}));
    Bench::ShowGoal(state, 1000, "ns");
}
BENCHMARK(BM_UnpatchedHookCall)->Iterations(100'000);

} // namespace
